/*
 * Drives the builder's screen, its unlock panel and its decor list by calling their methods and
 * raising their button events, then checks the notices, prices, sounds and stored keys that come
 * out. The fixture fills the shared builder data, gives a spawned service its settings and spawns
 * the screen last, so the panel works on known content. Subscriptions on the service and the panel
 * append to shared lists, which lets a test check order across different events. What has been
 * built or taken is read back from the preference store.
 */
#include <memory>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/UiText.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "foundation/services/Services.h"
#include "uikit/KitScreenFixture.h"
#include "uikit/builder/BuilderFixtures.h"
#include "uikit/builder/data/BuilderSettings.h"
#include "uikit/builder/decor/BuilderDecor.h"
#include "uikit/builder/decor/BuilderDecorations.h"
#include "uikit/builder/events/BuilderEvents.h"
#include "uikit/builder/scene/BuilderScene.h"
#include "uikit/builder/screen/BuilderScreen.h"
#include "uikit/builder/service/BuilderService.h"
#include "uikit/builder/unlock/BuilderUnlock.h"
#include "uikit/screens/RewardedVideoButtons.h"

namespace Inkvale::UiKit {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The kit's builder screen over a service, with the content's cottage of two hammer variants and a golden one for a
/// video, for 50 coins.
class BuilderPanelsTest : public KitScreenFixture {
protected:
    // In-class initialisers run before this body, so `settings`, `sounds` and `owner` already
    // exist here although they are declared further down.
    BuilderPanelsTest() {
        BuilderData& data = *BuilderData::Instance();
        // The stored decor keys hold this id in lower case: piece "A1" of "Park" is kept under
        // `park_decor_a1`.
        data.locationIds = {"Park", "harbour"};
        data.locationIdsUnlockedByDefault = {"Park"};
        // The third variant, the one with the `_ads` ending, is the one whose cell has a video
        // button, so the tests below reach it as index 2. The order of ids here is also the order
        // of the cells.
        data.itemsUnlockOrder = {Item("cottage", 50, {"red", "blue", "gold_ads"})};
        service = Spawn(R"({"BuilderService": {}})")->GetComponent<BuilderService>();
        settings->SetBuildingPreviewSoundKey("preview");
        // Nothing is really paid: each charge adds its price to `spent`, so a list of exactly one
        // 50 proves both the amount and that it was charged once.
        settings->SetSpendMoney([this](int price) { spent.push_back(price); });
        service->Initialize(settings.get());
        // Registers the fixture's own recorder as the sound manager, so whatever the builder plays
        // can be read from `sounds->played`.
        Services::CreateServiceSingleton<ISoundManager, RecordingSounds>(sounds);
        screen = Spawn(R"({"extends": "templates/uikit/builder/BuilderScreen"})")->GetComponent<BuilderScreen>();
        panel = screen->UnlockPanel();
        BuilderEvents& events = service->Events();
        // This subscription and the two after it write to the one `notices` list. Separate lists
        // would show that a preview and a finish both happened, but not which came first.
        events.ItemVariantPreviewed.Add(owner.get(), [this](const ItemVariantPreviewInfo& info) {
            notices.push_back("preview " + info.variantId);
        });
        events.ItemUnlockedForRewardedVideo.Add(owner.get(), [this](const ItemUnlockForRewardedVideoInfo& info) {
            notices.push_back("video " + info.adPlacement + " " + info.rewardName);
        });
        panel->Finished.Add(owner.get(), [this](BuilderUnlockPanel*) { notices.push_back("finished"); });
    }

    Ref<BuilderService> service;
    Ref<BuilderScreen> screen;
    Ref<BuilderUnlockPanel> panel;
    std::vector<int> spent;
    std::vector<std::string> notices;
    std::shared_ptr<RecordingSounds> sounds = Make<RecordingSounds>();
    std::shared_ptr<Object> owner = Make<Object>();
    std::shared_ptr<BuilderSettings> settings = Make<BuilderSettings>();
};

TEST_F(BuilderPanelsTest, EachVariantGetsTheCellOfItsWayToUnlockAndAHammerBuildsWhatItPreviews) {
    panel->Show();
    panel->SetItemId("cottage");
    const std::vector<Ref<BuilderVariantCell>>& cells = panel->Cells();
    ASSERT_EQ(cells.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cells[i]->Variant().variantId, (std::vector<std::string>{"red", "blue", "gold_ads"}[i]));
        EXPECT_EQ(cells[i]->GetRewardedVideoButton() != nullptr, i == 2) << i;
        // Each way of building spends the item's price, so each cell shows it.
        ASSERT_TRUE(cells[i]->priceLabel) << i;
        // The gold variant is no exception: its video comes on top of the price, so it shows 50
        // like the hammer cells.
        EXPECT_EQ(cells[i]->priceLabel->Text(), "50") << i;
        EXPECT_TRUE(cells[i]->priceLabel->sceneObject->IsActiveInHierarchy()) << i;
    }
    EXPECT_FALSE(panel->SelectedCell());

    // Selecting previews the variant with its sound; the selected cell pressed again does neither.
    panel->SelectCell(cells[1].Get());
    panel->SelectCell(cells[1].Get());
    // One entry for two calls of `SelectCell`: the second call finds the cell already selected and
    // raises no notice.
    EXPECT_THAT(notices, ElementsAre("preview blue"));
    EXPECT_THAT(sounds->played, ElementsAre("preview"));
    EXPECT_TRUE(cells[1]->IsSelected());

    // The hammer of another cell selects it first, then builds it for the item's price, once.
    cells[0]->GetHammersButton()->OnClick.Raise();
    // The order matters here: "preview red" must stand before "finished", because the hammer goes
    // through the same selection as a plain press.
    EXPECT_THAT(notices, ElementsAre("preview blue", "preview red", "finished"));
    EXPECT_FALSE(cells[1]->IsSelected());
    EXPECT_THAT(spent, ElementsAre(50));
    // The key joins the item id and the variant id, here `cottage` and `red`. Blue was previewed
    // but never built, and the check on its key asks for absence, which is stricter than a stored
    // false.
    EXPECT_TRUE(CustomPreferenceStore::GetBool("builder_item_unlocked_cottage_red"));
    EXPECT_FALSE(CustomPreferenceStore::HasKey("builder_item_unlocked_cottage_blue"));
}

TEST_F(BuilderPanelsTest, OnlyAFinishedVideoBuildsTheGoldenCottageAndItTooCostsThePrice) {
    // The panel is not shown in this test: setting the item id is enough to create the cells.
    panel->SetItemId("cottage");
    // Raising this button's event with a result takes the place of watching a video, so a skip and
    // a success can be tried on the same cell.
    RewardedVideoAdvertisingButton* video = panel->Cells()[2]->GetRewardedVideoButton();
    ASSERT_TRUE(video);
    EXPECT_EQ(video->Placement(), "BuilderUnlock");
    // A skipped video selects the cell and builds nothing.
    video->OnRewardedVideoButtonShow.Raise(AdActionResultType::Skip);
    EXPECT_THAT(notices, ElementsAre("preview gold_ads"));
    EXPECT_THAT(spent, IsEmpty());
    video->OnRewardedVideoButtonShow.Raise(AdActionResultType::Success);
    // The second raise adds no second preview, since the skipped video left the cell selected. The
    // reward name is built from item and variant, and its notice comes before the panel reports
    // that it has finished.
    EXPECT_THAT(notices, ElementsAre("preview gold_ads", "video BuilderUnlock builder_cottage_gold_ads", "finished"));
    EXPECT_THAT(spent, ElementsAre(50));
    EXPECT_TRUE(CustomPreferenceStore::GetBool("builder_item_unlocked_cottage_gold_ads"));

    // A new item id rebuilds the cells, none selected.
    panel->SetItemId("cottage");
    // The id just set is the one the panel already had. Setting it again still replaces the cells
    // and drops the selection, so there are three cells afterwards and not six.
    RunFrames(1);
    EXPECT_EQ(panel->Cells().size(), 3u);
    EXPECT_FALSE(panel->SelectedCell());
}

// The keys are stored before the locations are spawned, so the decor objects come up with those
// pieces already open.
TEST_F(BuilderPanelsTest, TheDecorListPutsObjectsWithPiecesLeftFirstThenFinishedOnesThenLockedOnes) {
    // A has its one piece open; D three of four.
    for (const char* key : {"park_decor_a1", "park_decor_d1", "park_decor_d2", "park_decor_d3"})
        CustomPreferenceStore::SetBool(key, true);
    // Builds a location whose `decorRoot` names the child that holds its decor objects. Doubled
    // braces are the format library's way to write a literal brace, so only the two `{}` are
    // filled in.
    const auto location = [this](std::string_view id, std::string_view objects) {
        return Spawn(fmt::format(R"({{"LocationController": {{"locationId": "{}", "decorRoot": "Decor"}},
                                      "children": [{{"name": "Decor", "children": [{}]}}]}})",
                                 id, objects));
    };
    // Gives the JSON of one decor object with a child for each piece. The comma is written before
    // a piece unless the list is still empty, so `{"B1", "B2"}` gives two children with one comma
    // between them.
    const auto decor = [](std::string_view name, std::initializer_list<std::string_view> pieces) {
        std::string children;
        for (const std::string_view piece : pieces)
            children += fmt::format(R"({}{{"name": "{}", "DecorItem": {{}}}})", children.empty() ? "" : ",", piece);
        return fmt::format(R"({{"name": "{}", "DecorObject": {{}}, "children": [{}]}})", name, children);
    };
    const Ref<SceneObject> park = location(
        "Park", decor("A", {"A1"}) + "," + decor("B", {"B1", "B2"}) + "," + decor("D", {"D1", "D2", "D3", "D4"}));
    const Ref<SceneObject> harbour = location("harbour", decor("C", {"C1"}));
    // Looks an object up by its path below the location, so the name has to match the one given to
    // `decor`.
    const auto object = [](const Ref<SceneObject>& at, std::string_view name) {
        return at->transform->Find(fmt::format("Decor/{}", name))->sceneObject->GetComponent<DecorObject>().Get();
    };
    DecorObject* a = object(park, "A");
    DecorObject* b = object(park, "B");
    DecorObject* c = object(harbour, "C");
    DecorObject* d = object(park, "D");
    // Harbour is not unlocked by default, which locks its object. The expected order below rests
    // on this, so the test stops here if it fails.
    ASSERT_EQ(c->Status, DecorObjectStatus::Locked);

    BuilderDecorations* list = screen->sceneObject->GetComponent<BuilderDecorations>().Get();
    // The locked object stands in the middle and `b` comes twice, so neither the order handed in
    // nor the number of entries may survive unchanged.
    list->UpdateCells({a, b, c, d, b});
    std::vector<std::string> labels;
    std::vector<DecorObjectStatus> statuses;
    // Reads the children of the content root and not `Cells()`, because the order of siblings is
    // what the player sees.
    for (Transform* child : list->contentRoot->Children()) {
        const Ref<DecorCell> cell = child->sceneObject->GetComponent<DecorCell>();
        // Passes over children that carry no cell and those already destroyed but still attached;
        // counting them would add labels that belong to no object.
        if (!cell || child->sceneObject->IsDestroyed()) continue;
        labels.push_back(cell->progressLabels->Text());
        statuses.push_back(cell->Status());
    }
    // B (0/2), D (3/4), A (1/1), C (0/1), in that order of siblings; the same object twice has one cell.
    EXPECT_THAT(labels, ElementsAre("0/2", "3/4", "1/1", "0/1"));
    using Status = DecorObjectStatus;
    EXPECT_THAT(statuses, ElementsAre(Status::Incomplete, Status::Incomplete, Status::Complete, Status::Locked));
    // `Cells()` follows the same sorted order: index 1 is D with three of four pieces, hence a
    // slider value of 0.75, and index 3 further down is C.
    const Ref<DecorCell> dCell = list->Cells()[1];
    EXPECT_FLOAT_EQ(dCell->progressSlider->Value(), 0.75f);

    // The placement decides which get button a cell shows; without preview the preview button takes nothing.
    struct Row {
        RewardedVideoShowingAdsState state;
        bool free;
    };
    for (const Row& row :
         {Row{RewardedVideoShowingAdsState::FreeReward, true}, Row{RewardedVideoShowingAdsState::Rewarded, false}}) {
        // The same cell is initialised again for each row, so the second pass also proves that the
        // button of the first pass is hidden again.
        dCell->Initialize(d, row.state);
        // `IsActiveSelf` asks for the button's own flag, so the answer does not depend on whether
        // the list above it is being shown.
        EXPECT_EQ(dCell->getButton->sceneObject->IsActiveSelf(), row.free);
        EXPECT_EQ(dCell->adsGetButton->sceneObject->IsActiveSelf(), !row.free);
    }
    // A locked object's cell previews nothing.
    const Ref<DecorCell> cCell = list->Cells()[3];
    cCell->PreviewItem();
    EXPECT_FALSE(cCell->IsPreviewing());
}

TEST_F(BuilderPanelsTest, AFinishedVideoOfADecorCellTakesTheNextPieceAndReportsItsSuccess) {
    const Ref<SceneObject> park = Spawn(R"({"LocationController": {"locationId": "Park", "decorRoot": "Decor"},
        "children": [{"name": "Decor", "children": [
            {"name": "Garden", "DecorObject": {}, "children": [{"name": "Bench", "DecorItem": {}}, {"name": "Lamp", "DecorItem": {}}]}]}]})");
    // No key is stored for this garden, so both pieces are still to be taken and Bench, the first
    // child, is next.
    DecorObject* garden = park->transform->Find("Decor/Garden")->sceneObject->GetComponent<DecorObject>().Get();
    std::vector<std::string> successes;
    service->DecorEvents().RewardedVideoSucceeded.Add(owner.get(), [&](const RewardedVideoSucceededInfo& info) {
        successes.push_back(info.adPlacement + " " + info.rewardName);
    });
    BuilderDecorations* list = screen->sceneObject->GetComponent<BuilderDecorations>().Get();
    list->UpdateCells({garden});
    // Shown, as free look shows it where the placement offers decor.
    list->decorRoot->SetActive(true);
    const Ref<DecorCell> cell = list->Cells()[0];
    RewardedVideoAdvertisingButton* video = cell->adsGetButton.Get();
    video->OnRewardedVideoButtonShow.Raise(AdActionResultType::Skip);
    EXPECT_THAT(successes, IsEmpty());
    EXPECT_FALSE(CustomPreferenceStore::HasKey("park_decor_bench"));
    video->OnRewardedVideoButtonShow.Raise(AdActionResultType::Success);
    // The reward name keeps the case of the piece, `decor_Bench`, while the stored key is in lower
    // case. A change to one does not carry over to the other.
    EXPECT_THAT(successes, ElementsAre("BuilderUnlock decor_Bench"));
    EXPECT_TRUE(CustomPreferenceStore::GetBool("park_decor_bench"));
    // The cell brings its own label up to date: `UpdateCells` is not called again after the video.
    EXPECT_EQ(cell->progressLabels->Text(), "1/2");
}

TEST_F(BuilderPanelsTest, TheScreenShowsOneButtonAtATimeAndItsZoneOneTouchPerPress) {
    SceneObject* continueGroup = screen->continueButtonCanvasGroup->sceneObject;
    SceneObject* close = screen->closeButton->sceneObject;
    EXPECT_FALSE(continueGroup->IsActiveSelf());
    EXPECT_FALSE(close->IsActiveSelf());
    service->Events().RequestContinueButton();
    // Three frames are enough to make the group active while its fade is still under way, which
    // the next request needs.
    RunFrames(3);
    EXPECT_TRUE(continueGroup->IsActiveSelf());
    // Close asked for during the fade stops it and shows only Close.
    service->Events().RequestCloseButton();
    const float alpha = screen->continueButtonCanvasGroup->alpha;
    RunFrames(10);
    EXPECT_FALSE(continueGroup->IsActiveSelf());
    // Hiding the group alone would not prove that the fade has stopped. The alpha is the same ten
    // frames later, so nothing is writing to it any more, and an exact comparison is right.
    EXPECT_EQ(screen->continueButtonCanvasGroup->alpha, alpha);
    EXPECT_TRUE(close->IsActiveSelf());

    int began = 0;
    int ended = 0;
    service->Events().TouchBegan.Add(owner.get(), [&] { ++began; });
    service->Events().TouchEnded.Add(owner.get(), [&] { ++ended; });
    BuilderScreenTouchZone* zone = screen->transform->Find("TouchZone")->GetComponent<BuilderScreenTouchZone>().Get();
    // This release comes before any press on purpose: the zone has to remember whether a touch is
    // open, or `ended` would already be 1 before the first press.
    zone->EndTouch();
    zone->BeginTouch();
    zone->BeginTouch();
    EXPECT_EQ(began, 1) << "a second press without a release";
    EXPECT_EQ(ended, 0) << "a release without a press";
    // Disabling the screen in the middle of a press ends it once.
    screen->sceneObject->SetActive(false);
    // The press from above is still open at this point. Without this closing notice, listeners
    // would wait for a release that cannot reach a disabled screen.
    EXPECT_EQ(ended, 1);
    screen->sceneObject->SetActive(true);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(close->IsActiveSelf()) << "an enabled screen starts with neither button";
}

}  // namespace

}  // namespace Inkvale::UiKit
