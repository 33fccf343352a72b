/*
 * Plays the builder's locations through the service's events and reads back what the scene, the
 * stored preferences and the notices show. Locations, decor, clouds and trophy stands are spawned
 * from short texts, with stored values written first where a test needs an object to wake with
 * them. Listeners in the fixture note finished reveals, reported successes and zoom requests. Time
 * moves by counted frames, so the tests can check a moment just before and just after each
 * expected change. The trophy tests build on the same fixture and add trophy data.
 */
#include <memory>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/ISoundManager.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "foundation/services/Services.h"
#include "support/EngineTest.h"
#include "uikit/RegisterUiKitTypes.h"
#include "uikit/builder/BuilderFixtures.h"
#include "uikit/builder/data/BuilderData.h"
#include "uikit/builder/data/BuilderSettings.h"
#include "uikit/builder/decor/BuilderDecor.h"
#include "uikit/builder/events/BuilderEvents.h"
#include "uikit/builder/scene/BuilderScene.h"
#include "uikit/builder/scene/BuilderTrophies.h"
#include "uikit/builder/service/BuilderService.h"
#include "uikit/builder/unlock/BuilderUnlock.h"
#include "uikit/builder/vfx/BuilderCloudsOfWarVfx.h"

namespace Inkvale::UiKit {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A decor object of the given pieces, each a child of its own.
std::string Decor(std::string_view name, std::initializer_list<std::string_view> pieces) {
    // The pieces are joined with commas by hand, so an empty list gives an object with no
    // children, which one test uses. The fourfold braces come out as a pair: the format text
    // halves them.
    std::string children;
    for (const std::string_view piece : pieces) {
        if (!children.empty()) children += ",";
        children += fmt::format(R"({{"name": "{}", "DecorItem": {{}}}})", piece);
    }
    return fmt::format(R"({{"name": "{}", "DecorObject": {{}}, "children": [{}]}})", name, children);
}

/// A builder service with a park open by default and a locked harbour, and the locations made here by hand.
class BuilderLocationsTest : public EngineTest {
protected:
    // The data is set before the service is spawned and initialised. The trophy types are cleared
    // so that only the trophy fixture, whose constructor runs after this one, brings any.
    BuilderLocationsTest() {
        RegisterUiKitTypes();
        BuilderData& data = *BuilderData::Instance();
        data.locationIds = {"Park", "harbour"};
        data.locationIdsUnlockedByDefault = {"Park"};
        data.itemsUnlockOrder.clear();
        data.trophiesTypes.clear();
        service = Spawn(R"({"BuilderService": {}})")->GetComponent<BuilderService>();
        settings->SetDecorUnlockSoundKey("decor");
        service->Initialize(settings.get());
        service->DecorService().StartListeningSubscriptionRequests();
        // Each finished reveal is noted with the frame count at that moment, such as "harbour@42".
        // Only Advance raises the count; frames run directly through RunFrames are not in it.
        service->Events().LocationVisualUnlockFinished.Add(
            owner.get(), [this](const std::string& id) { revealed.push_back(id + "@" + std::to_string(frames)); });
        service->DecorEvents().RewardedVideoSucceeded.Add(owner.get(), [this](const RewardedVideoSucceededInfo& info) {
            successes.push_back(info.adPlacement + ":" + info.rewardName);
        });
        service->DecorEvents().ItemOpened.Add(owner.get(), [this](DecorObject*) { ++zooms; });
    }

    /// Its decor root is "Decor", empty unless the children bring one.
    Ref<LocationController> Location(std::string_view id, std::string children) {
        // The search includes both quotes, so "DecorItem" or "DecorObject" in the children does
        // not count as a root. The added root begins with a comma, so children passed without a
        // root must hold at least one entry.
        if (children.find(R"("Decor")") == std::string::npos) children += R"(, {"name": "Decor"})";
        return Spawn(
                   fmt::format(R"({{"name": "{0}", "LocationController": {{"locationId": "{0}", "decorRoot": "Decor"}},
                                      "children": [{1}]}})",
                               id, children))
            ->GetComponent<LocationController>();
    }

    // The path must exist below the location, as the result of the search is used at once. The
    // pointer is good only as long as the location stands.
    DecorObject* Object(const Ref<LocationController>& location, std::string_view path) {
        return location->transform->Find(path)->sceneObject->GetComponent<DecorObject>().Get();
    }

    // Unlocks the location and reports its visual unlock as finished straight away, without
    // starting the reveal. Decor tests use it to skip the falling pieces.
    void Reveal(std::string_view id) {
        service->UnlockService().UnlockLocation(id);
        service->Events().FinishUnlockLocationVisual(std::string(id));
    }

    // Counts sixty frames to a second. The added half rounds to the nearest frame, so 0.35 s is 21
    // frames even if the product falls just short of 21.
    void Advance(double seconds) {
        for (int i = 0; i < int(seconds * 60 + 0.5); ++i) {
            RunFrames(1);
            ++frames;
        }
    }

    int frames = 0;
    int zooms = 0;
    std::vector<std::string> revealed;
    std::vector<std::string> successes;
    Ref<BuilderService> service;
    // The listeners above are registered under this object, which lives as long as the fixture
    // does.
    std::shared_ptr<Inkvale::Object> owner = Make<Inkvale::Object>();
    std::shared_ptr<BuilderSettings> settings = Make<BuilderSettings>();
};

TEST_F(BuilderLocationsTest, DecorOfALockedLocationStaysLockedUntilTheRevealWhateverIsStoredOpen) {
    // The quay's crates and buoy were both opened once; the kiosk has one piece to go.
    CustomPreferenceStore::SetBool("harbour_decor_crates", true);
    CustomPreferenceStore::SetBool("harbour_decor_buoy", true);
    // The location is spawned after the stored values are written, so its pieces find them when
    // they wake.
    const Ref<LocationController> harbour =
        Location("harbour", R"({"name": "Decor", "children": [)" + Decor("Quay", {"Crates", "Buoy"}) + "," +
                                Decor("Kiosk", {"Sign"}) + "]}");
    const Ref<LocationController> park =
        Location("Park", R"({"name": "Decor", "children": [)" + Decor("Empty", {}) + "]}");
    DecorObject* quay = Object(harbour, "Decor/Quay");
    DecorObject* kiosk = Object(harbour, "Decor/Kiosk");
    EXPECT_EQ(quay->Status, DecorObjectStatus::Locked);
    EXPECT_EQ(kiosk->Status, DecorObjectStatus::Locked);
    EXPECT_EQ(Object(park, "Decor/Empty")->Status, DecorObjectStatus::Complete) << "nothing to open is complete";
    // Stored pieces stand even while their location is locked.
    EXPECT_TRUE(quay->DecorItems()[0]->sceneObject->IsActiveSelf());
    EXPECT_FALSE(kiosk->DecorItems()[0]->sceneObject->IsActiveSelf());
    // Neither kind counts as openable: the harbour's two objects are locked and the park's empty
    // one is already complete.
    EXPECT_EQ(service->DecorService().GetQuantityUnlockedObjects(), 0);

    Reveal("harbour");
    EXPECT_EQ(quay->Status, DecorObjectStatus::Complete);
    EXPECT_EQ(kiosk->Status, DecorObjectStatus::Incomplete);
    // Only the kiosk is openable now, as the quay became complete with the reveal.
    EXPECT_EQ(service->DecorService().GetQuantityUnlockedObjects(), 1);
    // The registry lists each object once, however often its location is enabled.
    harbour->sceneObject->SetActive(false);
    harbour->sceneObject->SetActive(true);
    // The three are the quay, the kiosk and the park's empty object.
    EXPECT_EQ(service->DecorService().DecorObjects().size(), 3u);
}

TEST_F(BuilderLocationsTest, TheNewDecorMarkCountsAgainstTheObjectsOpenableWhenTheListWasLastOpened) {
    // This stands for a list last opened when two objects were openable. It is stored before the
    // decor is made.
    CustomPreferenceStore::SetInt("decor_quantity_unlocked", 2);
    const Ref<LocationController> park =
        Location("Park", R"({"name": "Decor", "children": [)" + Decor("A", {"A1"}) + "," + Decor("B", {"B1"}) + "," +
                             Decor("C", {"C1"}) + "]}");
    Reveal("Park");
    EXPECT_TRUE(service->DecorService().IsNewObjects()) << "three openable against two";

    // Asking for the list stores the present count, which takes the mark away.
    service->DecorEvents().RequestDecorScroll();
    EXPECT_EQ(CustomPreferenceStore::GetInt("decor_quantity_unlocked"), 3);
    EXPECT_FALSE(service->DecorService().IsNewObjects());

    // A has a single piece, so opening it completes the object and leaves B and C as the openable
    // ones. The stored count stays at three.
    Object(park, "Decor/A")->OpenItem("");
    service->Events().ShowBuilder();
    EXPECT_FALSE(service->DecorService().IsNewObjects()) << "two openable against three";

    Location("harbour", R"({"name": "Decor", "children": [)" + Decor("D", {"D1"}) + "," + Decor("E", {"E1"}) + "]}");
    Reveal("harbour");
    // B and C are still open, and D and E have joined them.
    EXPECT_TRUE(service->DecorService().IsNewObjects()) << "four openable against three";
}

TEST_F(BuilderLocationsTest, OpeningTakesTheNextPieceStoresItUnderItsLowerCaseKeyAndReportsTheSuccess) {
    const Ref<LocationController> park =
        Location("Park", R"({"name": "Decor", "children": [)" + Decor("Garden", {"Bench", "Lamp"}) + "]}");
    DecorObject* garden = Object(park, "Decor/Garden");
    // Without a sound service the piece still opens.
    garden->OpenItem("BuilderUnlock");
    // The key is made of the location and the piece, both in lower case: "Park" and "Bench" give
    // "park_decor_bench". The second piece must have no key at all, not merely a false one.
    EXPECT_TRUE(CustomPreferenceStore::GetBool("park_decor_bench"));
    EXPECT_FALSE(CustomPreferenceStore::HasKey("park_decor_lamp"));
    EXPECT_EQ(garden->ItemCompletedCount(), 1);
    EXPECT_EQ(garden->Status, DecorObjectStatus::Incomplete);
    // No preview is offered without A/B data: the camera is asked to zoom, and the piece grows in after 0.6 s.
    EXPECT_EQ(zooms, 1);
    SceneObject* bench = garden->DecorItems()[0]->sceneObject;
    // The piece is stored as opened at once but shown later, so the stored value and the scene
    // differ for a while.
    EXPECT_FALSE(bench->IsActiveSelf());
    Advance(0.7);
    EXPECT_TRUE(bench->IsActiveSelf());
    // This makes 1.1 s since the opening, by which time the piece has grown to its full size.
    Advance(0.4);
    EXPECT_FLOAT_EQ(bench->transform->LocalScale().y, 1);

    // The sound service is registered only after the first piece was opened, so one sound is
    // expected below although two pieces open.
    const std::shared_ptr<RecordingSounds> sounds = Make<RecordingSounds>();
    Services::CreateServiceSingleton<ISoundManager, RecordingSounds>(sounds);
    garden->OpenItem("");
    EXPECT_EQ(garden->Status, DecorObjectStatus::Complete);
    // A complete object opens nothing: no sound, no zoom, no success.
    garden->OpenItem("BuilderUnlock");
    EXPECT_THAT(sounds->played, ElementsAre("decor"));
    EXPECT_EQ(zooms, 2);
    // The reward name keeps the piece's own capitals, unlike the stored key. The second opening
    // was given an empty placement, so nothing stands before its colon.
    EXPECT_THAT(successes, ElementsAre("BuilderUnlock:decor_Bench", ":decor_Lamp"));
}

TEST_F(BuilderLocationsTest, ARevealDropsEachRootsPiecesInTurnAndFinishesAfterTheLastHasLanded) {
    const Ref<LocationController> harbour = Location("harbour", R"(
        {"name": "Houses_initial", "children": [
            {"name": "A", "position": [0, 1, 0]}, {"name": "B", "position": [2, 1, 0]},
            {"name": "Gone", "active": false}, {"name": "C", "position": [4, 1, 0], "scale": [1, 2, 1]}]},
        {"name": "Other"})");
    // The locked state hides the root whose name ends in "_initial", so the reveal has something
    // to bring back.
    harbour->InitializeLockedState(true);
    Transform* houses = harbour->transform->Find("Houses_initial");
    EXPECT_FALSE(houses->sceneObject->IsActiveSelf());

    // A notice for another location changes nothing here.
    service->Events().StartUnlockLocationVisual("Park");
    EXPECT_FALSE(houses->sceneObject->IsActiveSelf());
    EXPECT_THAT(revealed, IsEmpty());

    service->Events().StartUnlockLocationVisual("harbour");
    Transform* c = houses->Find("C");
    EXPECT_TRUE(houses->sceneObject->IsActiveSelf());
    // C rests at a height of 1 and starts the reveal twenty units above it.
    EXPECT_FLOAT_EQ(c->LocalPosition().y, 21);
    EXPECT_FALSE(houses->Find("Gone")->sceneObject->IsActiveSelf()) << "a piece that woke inactive takes no part";
    // The third piece starts at 0.2 s and lands 0.3 s later; its punch ends 0.7 s after the start.
    Advance(0.35);
    // At 0.35 s A has landed, having started at 0 and fallen for 0.3 s. C started at 0.2 s and is
    // in the air until 0.5 s.
    EXPECT_FLOAT_EQ(houses->Find("A")->LocalPosition().y, 1);
    EXPECT_GT(c->LocalPosition().y, 1);
    Advance(0.4);
    EXPECT_FLOAT_EQ(c->LocalPosition().y, 1);
    // C was made with a height scale of 2, so its punch must return to that and not to 1.
    EXPECT_FLOAT_EQ(c->LocalScale().y, 2);
    ASSERT_THAT(revealed, testing::SizeIs(1));
    // The frame count after the "@" gives the time: 42 frames are 0.7 s. Two frames either way are
    // allowed.
    const int finishedAt = std::stoi(revealed[0].substr(revealed[0].find('@') + 1));
    EXPECT_NEAR(finishedAt / 60.0, 0.7, 2.0 / 60);
}

TEST_F(BuilderLocationsTest, DisablingAMidwayRevealPutsEveryPieceAtRestAndNeverFinishes) {
    const Ref<LocationController> harbour = Location("harbour", R"(
        {"name": "Houses_initial", "children": [{"name": "A", "position": [0, 1, 0], "scale": [2, 2, 2]},
                                                  {"name": "B", "position": [2, 1, 0]}]})");
    service->Events().StartUnlockLocationVisual("harbour");
    // Both pieces are still falling at 0.25 s: A lands at 0.3 s, and B started after it.
    Advance(0.25);
    harbour->sceneObject->SetActive(false);
    Transform* a = harbour->transform->Find("Houses_initial/A");
    Transform* b = harbour->transform->Find("Houses_initial/B");
    EXPECT_EQ(a->LocalPosition(), Vector3(0, 1, 0));
    EXPECT_EQ(a->LocalScale(), Vector3(2));
    EXPECT_EQ(b->LocalPosition(), Vector3(2, 1, 0));
    // Enabling the location again must not take the broken-off reveal up again, so a further
    // second passes with no notice.
    harbour->sceneObject->SetActive(true);
    Advance(1);
    EXPECT_THAT(revealed, IsEmpty());
}

TEST_F(BuilderLocationsTest, ALocationWithoutInitialRootsFinishesAfterTheDelayOrWithinTheCall) {
    Location("harbour", R"({"name": "Ground"})");
    settings->SetLocationUnlockDelay(0);
    service->Events().StartUnlockLocationVisual("harbour");
    // The count of 0 shows that the notice came within the call, before a frame had run.
    EXPECT_THAT(revealed, ElementsAre("harbour@0"));

    settings->SetLocationUnlockDelay(2);
    service->Events().StartUnlockLocationVisual("harbour");
    // The notice is due at 2 s, so it must be missing at 1.9 s and there at 2.1 s. The location
    // can be revealed a second time.
    Advance(1.9);
    EXPECT_EQ(revealed.size(), 1u);
    Advance(0.2);
    EXPECT_EQ(revealed.size(), 2u);
}

TEST_F(BuilderLocationsTest, CloudsCoverOnlyALockedLocationAndDissolveWithinTheirStopTime) {
    // The clouds are one burst of forty particles that stand still and live for 10 s, far longer
    // than the stop times used here. Any early end is therefore the work of the reveal.
    const auto clouds = [this](std::string_view id, float stopTime) {
        return Spawn(fmt::format(R"({{"name": "{0}", "LocationController": {{"locationId": "{0}"}},
            "BuilderCloudsOfWarVfx": {{"vfx": "Clouds", "stopTime": {1}}},
            "children": [{{"name": "Clouds", "children": [{{"name": "Puffs", "ParticleSystem": {{"sprite": "effects/dot",
                "burst": 40, "lifetime": 10, "speed": 0}}}}]}}]}})",
                                 id, stopTime));
    };
    const Ref<SceneObject> park = clouds("Park", 1);
    // The park is unlocked by default, so its clouds are switched off from the start.
    EXPECT_FALSE(park->transform->Find("Clouds")->sceneObject->IsActiveSelf());

    const Ref<SceneObject> harbour = clouds("harbour", 2);
    SceneObject* vfx = harbour->transform->Find("Clouds")->sceneObject;
    ASSERT_TRUE(vfx->IsActiveSelf());
    // A few frames let the burst come out, so that all forty particles exist before the reveal
    // starts.
    Advance(0.1);
    const Ref<ParticleSystem> puffs = vfx->GetComponentInChildren<ParticleSystem>();
    ASSERT_EQ(puffs->Particles().size(), 40u);
    service->Events().StartUnlockLocationVisual("harbour");
    Advance(3.0 / 60);
    // Only the thirty that the buffer holds are pulled towards the stop time; the others age as before.
    const std::span<Particle> live = puffs->Particles();
    ASSERT_EQ(live.size(), 40u);
    // The first thirty have been given the same remaining life. Particle 30 is the first one left
    // alone, and the margin of 0.05 s keeps a rounding difference from passing for the pull.
    EXPECT_FLOAT_EQ(live[0].remainingLifetime, live[29].remainingLifetime);
    EXPECT_LT(live[29].remainingLifetime, live[30].remainingLifetime - 0.05f);
    // This makes 1.55 s since the notice, short of the stop time of 2 s; the next step goes on to
    // 2.15 s.
    Advance(1.5);
    EXPECT_TRUE(harbour->transform->Find("Clouds")) << "the clouds stay for their stop time";
    Advance(0.6);
    EXPECT_FALSE(harbour->transform->Find("Clouds"));

    // With no stop time the clouds go on the first step; a second notice finds nobody listening.
    const Ref<SceneObject> hall = clouds("hall", 0);
    service->Events().StartUnlockLocationVisual("hall");
    Advance(1.0 / 60);
    EXPECT_FALSE(hall->transform->Find("Clouds"));
    service->Events().StartUnlockLocationVisual("hall");
    // Clouds spawned without a location controller report a fault. It is the only one expected, so
    // the second notice to the hall must have raised none.
    Spawn(R"({"BuilderCloudsOfWarVfx": {}})");
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("has no LocationController")));
}

/// A hall of two stands, for a cup of two levels whose second template is missing and a star never earned.
class TrophyHallTest : public BuilderLocationsTest {
protected:
    // The second level of the cup is an empty link, so it counts as a level but has no template.
    // The star has a template but no stored level, so its stand has nothing to show.
    TrophyHallTest() {
        AddDocument("templates/test/Cup1", R"({"name": "Cup1"})");
        BuilderData& data = *BuilderData::Instance();
        TrophyData cup;
        cup.title = "Gold";
        cup.levels = {AssetLink::FromGuid("templates/test/Cup1"), AssetLink()};
        data.trophiesTypes["cup"] = cup;
        data.trophiesTypes["star"] = TrophyData{"STAR", {AssetLink::FromGuid("templates/test/Cup1")}};
    }

    // The stands name their anchors and targets by path, so the children's names must match the
    // paths in the text.
    Ref<TrophyRoots> Hall() {
        return Spawn(R"({"TrophyRoots": {"trophyRoots": [
            {"trophyType": "cup", "objectAnchor": "Cup", "builderFreeLookTargetGo": "Cup/Target"},
            {"trophyType": "star", "objectAnchor": "Star", "builderFreeLookTargetGo": "Star/Target"}]},
            "children": [{"name": "Cup", "children": [{"name": "Target"}]},
                         {"name": "Star", "children": [{"name": "Target"}]}]})")
            ->GetComponent<TrophyRoots>();
    }

    bool TargetActive(const Ref<TrophyRoots>& hall, std::string_view stand) {
        return hall->transform->Find(std::string(stand) + "/Target")->sceneObject->IsActiveSelf();
    }
};

TEST_F(TrophyHallTest, EachStandShowsItsPlacedLevelAndALevelWithoutTemplateLeavesItEmpty) {
    // The placed level counts from 1, so this value picks the first link. It must be stored before
    // the hall is spawned.
    CustomPreferenceStore::SetInt("trophy_cup_in_lobby", 1);
    Ref<TrophyRoots> hall = Hall();
    ASSERT_TRUE(hall->TrophyObject("cup"));
    EXPECT_EQ(hall->TrophyObject("cup")->transform->Parent(), hall->transform->Find("Cup"));
    EXPECT_TRUE(TargetActive(hall, "Cup"));
    EXPECT_FALSE(hall->TrophyObject("star"));
    EXPECT_FALSE(TargetActive(hall, "Star"));
    // One hall at a time.
    const Ref<TrophyRoots> second = Hall();
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("a second hall woke")));
    Destroy(second->sceneObject);
    // A frame runs so that the destruction has taken place before its fault is read. The first
    // hall stays in use.
    RunFrames(1);
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("destroyed while another hall")));

    // Handing the stand the object it holds keeps it.
    SceneObject* cup = hall->TrophyObject("cup");
    hall->ReplaceTrophy("cup", cup);
    // If the stand had destroyed its old object on the exchange, the cup would be gone after this
    // frame.
    RunFrames(1);
    EXPECT_EQ(hall->TrophyObject("cup"), cup);

    // A shortened list of levels: the stand stays empty, and the hall still wakes.
    Destroy(hall->sceneObject);
    RunFrames(1);
    CustomPreferenceStore::SetInt("trophy_cup_in_lobby", 2);
    hall = Hall();
    EXPECT_FALSE(hall->TrophyObject("cup"));
    EXPECT_FALSE(TargetActive(hall, "Cup"));
    // The missing template is looked for in the log, as a line naming the trophy type.
    EXPECT_TRUE(std::ranges::any_of(logLines, [](const std::string& line) {
        return line.find("no trophy template for 'cup'") != std::string::npos;
    }));
}

TEST_F(TrophyHallTest, ThePanelNamesAFirstTrophyAndCallsEveryLaterLevelAnUpgrade) {
    const Ref<NewTrophyUnlockPanel> panel =
        Spawn(R"({"NewTrophyUnlockPanel": {"headerLabelPrefix": "NEW "}})")->GetComponent<NewTrophyUnlockPanel>();
    struct Row {
        int level;
        std::string header;
    };
    // Only a stored level of exactly 1 is a first trophy, and its header joins the prefix with the
    // title from the data: "NEW " and "Gold". Level 0, a trophy not yet earned, falls under the
    // upgrade header as well.
    for (const Row& row : {Row{1, "NEW Gold TROPHY"}, Row{2, "TROPHY UPGRADE"}, Row{0, "TROPHY UPGRADE"}}) {
        CustomPreferenceStore::SetInt("trophy_cup", row.level);
        // The same panel is initialised for each row, so it must read the stored level anew and
        // replace the header from before.
        panel->Initialize("cup");
        EXPECT_EQ(panel->Header(), row.header) << row.level;
    }
    // Without a builder screen there is no panel to show.
    EXPECT_FALSE(NewTrophyUnlockPanel::Create("cup"));
}

}  // namespace

}  // namespace Inkvale::UiKit
