/*
 * Checks the kit's small widgets and the plain functions behind them against values worked out by
 * hand. A test either calls a static function with literal input, or spawns an object from inline
 * JSON, drives the component on it and reads the result back from its neighbours, such as a fill's
 * anchor or a label's text. The fixture registers the kit's types before a test body runs, which
 * the JSON relies on to turn names like UiKit.ProgressBar into components. The map test brings its
 * own level source and marker templates, and the rate-us test its own UI manager.
 */
#include "engine/scene/Template.h"
#include "engine/text/UiText.h"
#include "engine/ui/RectTransform.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "foundation/services/InitializationQueue.h"
#include "foundation/services/Services.h"
#include "support/EngineTest.h"
#include "uikit/RegisterUiKitTypes.h"
#include "uikit/animation/DynamicElement.h"
#include "uikit/flow/RateUsPopup.h"
#include "uikit/managers/UiManager.h"
#include "uikit/menu/MainMenuScreen.h"
#include "uikit/menu/ProgressBar.h"
#include "uikit/menu/ProgressMap.h"
#include "uikit/screens/GalleryScreen.h"
#include "uikit/transitions/DynamicElementsSequence.h"

namespace Inkvale::UiKit {

namespace {

using testing::ElementsAre;

class KitWidgetsTest : public EngineTest {
protected:
    KitWidgetsTest() { RegisterUiKitTypes(); }
};

// Whole values are cut, not floored: -2.7 gives -2, where a floor would give -3. Without a format,
// 0.1f has to print as the shortest text that reads back as the same float; widened to double
// first, it would show extra digits. 1.25 is exact in binary, so one decimal is a tie, and the tie
// goes to the even digit, 1.2.
TEST_F(KitWidgetsTest, TheBarShowsItsValueAsTheShortestTextOrTheWholePartTowardZero) {
    const std::vector<std::tuple<float, bool, std::string, std::string>> table{
        {5.5f, false, "", "5.5"}, {5.0f, false, "", "5"},          {-2.7f, true, "", "-2"},
        {2.7f, true, "", "2"},    {1.25f, false, "{:.1f}", "1.2"}, {0.1f, false, "", "0.1"}};
    for (const auto& [value, isWhole, format, expected] : table)
        EXPECT_EQ(ProgressBar::FormatValue(value, isWhole, format), expected) << value;
}

TEST_F(KitWidgetsTest, TheBarClampsItsProgressAndMovesItsFillEdge) {
    // The fill's edge runs between the two anchors, at 0.1 + progress * (0.9 - 0.1), so full
    // progress puts it at 0.9 and none at 0.1.
    const Ref<SceneObject> root = Spawn(R"({
        "rect": { "size": [400, 40] },
        "UiKit.ProgressBar": { "fillTransform": "Fill", "minAnchor": 0.1, "maxAnchor": 0.9, "progressValueLabel": "Label",
                               "maxProgressValue": 10, "isWholeProgressValue": true },
        "children": [{ "name": "Fill", "rect": {} }, { "name": "Label", "rect": {}, "UiText": {} }]
    })");
    ProgressBar& bar = *root->GetComponent<ProgressBar>();
    const RectTransform& fill = *root->transform->Find("Fill")->sceneObject->GetComponent<RectTransform>();
    const UiText& label = *root->transform->Find("Label")->sceneObject->GetComponent<UiText>();
    bar.SetProgress(1.7f);
    EXPECT_EQ(bar.Progress(), 1.0f);
    EXPECT_FLOAT_EQ(fill.AnchorMax().x, 0.9f);
    // 0.55 of the maximum 10 is 5.5, which the whole-number setting cuts to 5; rounding would show
    // 6.
    bar.SetProgress(0.55f);
    EXPECT_EQ(label.Text(), "5");
    bar.SetProgress(-0.2f);
    EXPECT_EQ(bar.Progress(), 0.0f);
    EXPECT_FLOAT_EQ(fill.AnchorMax().x, 0.1f);

    const Ref<SceneObject> bare = Spawn(R"({ "rect": {}, "UiKit.ProgressBar": {} })");
    // FAIL() is reached when nothing is thrown. An exception that is no std::logic_error passes
    // the handler by and fails the test as well, so both type and message are pinned.
    try {
        bare->GetComponent<ProgressBar>()->SetMaxProgressValue(3);
        FAIL();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Can't set max progress value without value label");
    }
}

TEST_F(KitWidgetsTest, LevelKindsRepeatInTheLoopAndAnEmptyLoopIsNamed) {
    const auto map = Make<ProgressMapDataDelegate>();
    map->levelKindsLoop = {0, 0, 1};
    map->levelKindsData.resize(2);
    std::vector<int> kinds;
    // Levels index the loop by their remainder: level 4 lands on entry 1, kind 0, and level 5 on
    // entry 2, kind 1.
    for (int level = 0; level < 6; ++level) kinds.push_back(map->GetKindByLevelIndex(level));
    EXPECT_THAT(kinds, ElementsAre(0, 0, 1, 0, 0, 1));
    EXPECT_THROW(map->GetMapDataByKind(2), std::out_of_range);
    map->levelKindsLoop.clear();
    // An empty loop leaves nothing to take a remainder by. Integer division by zero is undefined
    // behaviour, so this case has to end in an exception before it gets that far.
    EXPECT_THROW(map->GetKindByLevelIndex(4), std::out_of_range);
    // Without statistics the player is at the first level.
    EXPECT_EQ(map->CurrentLevelIndex(), 0);
}

TEST_F(KitWidgetsTest, AMapPageHoldsTheCurrentLevelWithItsMarkersDoneCurrentAndAhead) {
    AddDocument("templates/Done", R"({ "rect": {}, "UiKit.ProgressMapItem": {} })");
    AddDocument("templates/Here", R"({ "rect": {}, "UiKit.ProgressMapItem": {} })");
    AddDocument("templates/Ahead", R"({ "rect": {}, "UiKit.ProgressMapItem": {} })");
    // A level source whose start and current level can be changed between two plays. All levels
    // are of kind 0, so one set of marker templates serves the whole page. The map gets a plain
    // pointer to it, so the test's own pointer has to hold it through both plays.
    struct Source final : Object, IProgressMapDelegate {
        int StartLevelIndex() const override { return start; }
        int CurrentLevelIndex() const override { return current; }
        int GetKindByLevelIndex(int) const override { return 0; }
        const ProgressMapData& GetMapDataByKind(int) const override { return data; }
        int start = 0;
        int current = 23;
        ProgressMapData data;
    };
    const auto source = Make<Source>();
    source->data.CompleteState = Assets::Require<Template>("templates/Done").Root();
    source->data.CurrentState = Assets::Require<Template>("templates/Here").Root();
    source->data.IncompleteState = Assets::Require<Template>("templates/Ahead").Root();
    const Ref<SceneObject> root = Spawn(R"({
        "rect": {}, "UiKit.ProgressMap": { "container": "Markers", "isAutoplayOn": false },
        "children": [{ "name": "Markers", "rect": {} }]
    })");
    ProgressMap& map = *root->GetComponent<ProgressMap>();
    // Spells the page with one letter per marker in child order, the first of its template's name:
    // D for Done, H for Here, A for Ahead. Destroyed markers that still hang below the container
    // are passed over.
    const auto markers = [&] {
        std::string names;
        for (Transform* child : map.Container()->Children())
            if (!child->sceneObject->IsDestroyed()) names += child->sceneObject->name.substr(0, 1);
        return names;
    };
    map.Init(source.get());
    map.Play();
    // A page holds ten markers, so level 23 counted from 0 falls on the page from 20 to 29: 20 to
    // 22 are done, 23 is current and the other six are ahead.
    EXPECT_EQ(markers(), "DDDHAAAAAA");
    // A start beyond the current level shows only what is ahead; a second play replaces the first's markers.
    source->current = 3;
    source->start = 5;
    map.Play();
    RunFrames(1);
    EXPECT_EQ(markers(), "AAAAAAAAAA");
}

TEST_F(KitWidgetsTest, AShowWaitsForItsLongestFiniteEntry) {
    const Ref<SceneObject> root = Spawn(R"({
        "rect": {},
        "children": [{ "name": "Element", "rect": {}, "UiKit.DynamicElement": { "animationsSettings": [
            { "target": ".", "type": "Scale", "delay": 0, "duration": 0.5, "vectorValue": [0, 0, 1] },
            { "target": ".", "type": "Scale", "delay": 0.1, "duration": 0.3, "vectorValue": [2, 2, 1] }
        ] } }]
    })");
    const Ref<DynamicElement> element = root->transform->Find("Element")->sceneObject->GetComponent<DynamicElement>();
    // The entries add up, each with its own delay: 0 + 0.5 + 0.1 + 0.3 = 0.9. Side by side they
    // would take 0.5.
    EXPECT_FLOAT_EQ(element->FullDuration(), 0.9f);
    // The entry's delay of 0.2, two runs of 0.9 and the closing 0.1 make 2.1.
    EXPECT_FLOAT_EQ(DynamicElementsSequence::CalculateSequenceDelay({{element, 0.2f, 2}}, 0.1f), 2.1f);
    // A count of -1 has no end to wait for and a count of 0 has no run, so neither holds up the
    // show. With no other entry the answer is a plain 0, without the 0.1 added.
    EXPECT_EQ(DynamicElementsSequence::CalculateSequenceDelay({{element, 0.2f, -1}, {element, 0.5f, 0}}, 0.1f), 0.0f);
}

TEST_F(KitWidgetsTest, DescriptionsGoFromTheirValueToRestUnlessInverted) {
    TweenSettings settings;
    using Type = AnimationTargetValueType;
    EXPECT_FALSE(IsRestingValue(settings, Type::Start));
    EXPECT_TRUE(IsRestingValue(settings, Type::Target));
    EXPECT_TRUE(IsRestingValue(settings, Type::None));
    // Inverting swaps the ends: the animation now runs from rest to its value, so Start becomes
    // the resting side.
    settings.inverted = true;
    EXPECT_TRUE(IsRestingValue(settings, Type::Start));
    EXPECT_FALSE(IsRestingValue(settings, Type::Target));
    // A fade needs a group to fade.
    const Ref<SceneObject> plain = Spawn(R"({ "rect": {} })");
    settings.target = plain;
    settings.type = TweenType::Fade;
    EXPECT_THROW(CreateAnimationTween(settings), std::invalid_argument);
}

TEST_F(KitWidgetsTest, GalleryCellsShowOpenedOnesFirstThenByOrder) {
    std::vector<GalleryItemData> cells(6);
    const std::vector<std::pair<bool, int>> authored{{false, 3}, {true, 4},  {false, 0},
                                                     {true, 1},  {false, 6}, {false, 5}};
    for (std::size_t i = 0; i < cells.size(); ++i) std::tie(cells[i].isOpened, cells[i].order) = authored[i];
    cells[2].isTemporal = true;
    // The comparison has to be a strict weak ordering, as the sort requires. Being opened outranks
    // the order number: the opened cell of order 4 comes before the closed one of order 3.
    std::ranges::sort(cells, &GalleryScreenBase::CompareItemData);
    std::vector<int> orders;
    for (const GalleryItemData& cell : cells) orders.push_back(cell.order);
    // The placeholder keeps order 0, so it stands ahead of the closed cells.
    EXPECT_THAT(orders, ElementsAre(1, 4, 0, 3, 5, 6));
}

TEST_F(KitWidgetsTest, RateUsWithoutItsPopupAnswersFalseSoThatItsStateCloses) {
    AddDocument("templates/TestKit", R"({"extends": "templates/uikit/UiManager"})");
    InitializationQueue::Instance()
        ->AddService<UiManager>(Assets::Require<Template>("templates/TestKit").Root())
        .Apply();
    EXPECT_FALSE(RateUsPopup::Show());
    // It counts as offered all the same, and is not offered again.
    EXPECT_TRUE(CustomPreferenceStore::GetBool(RateUsSettings::WasRateUsShownKey));
    // Both calls answer false, so the answer alone cannot tell an offer just made from one made
    // earlier; the stored flag can.
    EXPECT_FALSE(RateUsPopup::Show());
}

TEST_F(KitWidgetsTest, KeysShowTheFirstSoMany) {
    const Ref<SceneObject> root = Spawn(R"({
        "UiKit.MainMenuKeys": { "keys": ["K1", "K2", "K3", "K4"] },
        "children": [{ "name": "K1" }, { "name": "K2" }, { "name": "K3" }, { "name": "K4" }]
    })");
    root->GetComponent<MainMenuKeys>()->Initialize(2);
    std::vector<bool> shown;
    for (Transform* key : root->transform->Children()) shown.push_back(key->sceneObject->IsActiveSelf());
    EXPECT_THAT(shown, ElementsAre(true, true, false, false));
}

}  // namespace

}  // namespace Inkvale::UiKit
