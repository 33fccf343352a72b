/*
 * Drives the builder service from outside and checks which mode it enters, how often it announces
 * a show or an exit, and where the camera rig ends up. The fixture spawns a builder from inline
 * JSON, switches it off and hands it to the service as a template; tests that need a camera, decor
 * or a tutorial set their own template before the first show. Affordability is a predicate over
 * the fixture's coins, so a test steers the scenarios by changing that number. Results are read
 * from counters, components and stored preferences.
 */
#include "engine/input/InputFeed.h"
#include "engine/render/Camera.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "support/EngineTest.h"
#include "uikit/RegisterUiKitTypes.h"
#include "uikit/builder/camera/BuilderCamera.h"
#include "uikit/builder/data/BuilderData.h"
#include "uikit/builder/data/BuilderSettings.h"
#include "uikit/builder/decor/BuilderDecor.h"
#include "uikit/builder/events/BuilderEvents.h"
#include "uikit/builder/scene/BuilderScene.h"
#include "uikit/builder/service/BuilderService.h"
#include "uikit/builder/unlock/BuilderUnlock.h"

namespace Inkvale::UiKit {

namespace {

/// A service over a builder of one location with two items, the second out of reach of 60 coins.
class BuilderServiceTest : public EngineTest {
protected:
    // Types are registered before the JSON that names them is spawned, and the handlers are added
    // once Initialize has run. The builder data is a shared instance, so the fields used here are
    // overwritten for each test.
    BuilderServiceTest() {
        RegisterUiKitTypes();
        BuilderData& data = *BuilderData::Instance();
        data.locationIds = {"meadow"};
        data.locationIdsUnlockedByDefault = {"meadow"};
        data.trophiesTypes.clear();
        data.itemsUnlockOrder.clear();
        // The first element fixes the type as a pair of text and int, which lets the second be
        // written in bare braces. With 60 coins the hut at 50 is affordable and the mill at 100 is
        // not.
        for (const auto& [id, price] : {std::pair("hut", 50), {"mill", 100}}) {
            ItemData item;
            item.id = id;
            item.price = price;
            item.variants.push_back({"plain", ItemUnlockType::Hammers, {}});
            data.itemsUnlockOrder.push_back(item);
        }
        builder = Spawn(R"({"BuilderController": {}, "BuilderScrollZone": {}, "children": [
            {"name": "meadow", "LocationController": {"locationId": "meadow"}, "children": [
                {"name": "hut", "ItemGroup": {"itemId": "hut", "variants": [{"variantId": "plain", "sceneObject": "hut/Plain"}]},
                 "children": [{"name": "Plain"}]},
                {"name": "mill", "ItemGroup": {"itemId": "mill", "variants": [{"variantId": "plain", "sceneObject": "mill/Plain"}]},
                 "children": [{"name": "Plain"}]}]}]})");
        builder->SetActive(false);
        service = Spawn(R"({"BuilderService": {}})")->GetComponent<BuilderService>();
        service->builderTemplate = builder;
        // Reads coins at each call, so a later change of the field takes effect at once. The
        // predicate only compares and deducts nothing; a test lowers coins by hand.
        settings->SetIsEnoughCurrency([this](int price) { return price <= coins; });
        service->Initialize(settings.get());
        service->Events().BuilderShowed.Add(owner.get(), [this] { ++shows; });
        service->Events().OnExit.Add(owner.get(), [this] { ++exits; });
    }

    int coins = 60;
    int shows = 0;
    int exits = 0;
    Ref<SceneObject> builder;
    Ref<BuilderService> service;
    std::shared_ptr<Object> owner = Make<Object>();
    std::shared_ptr<BuilderSettings> settings = Make<BuilderSettings>();
};

TEST_F(BuilderServiceTest, AnAffordableItemShowsTheBuilderThoughCanUnlockAsksForAllThreeKinds) {
    // One affordable item is not enough for CanUnlock, yet it is enough for TryShowUnlock, so the
    // first must not serve as a guard for the second.
    EXPECT_FALSE(service->CanUnlock());
    ASSERT_TRUE(service->TryShowUnlock());
    EXPECT_EQ(service->Mode(), BuilderMode::NewUnlock);
    EXPECT_EQ(shows, 1);
    EXPECT_TRUE(service->IsBuilderActive());
    // Free look cannot start over a running scenario, and nothing changes.
    EXPECT_THROW(service->StartFreeLook(false), std::logic_error);
    EXPECT_EQ(service->Mode(), BuilderMode::NewUnlock);
}

TEST_F(BuilderServiceTest, AChainOfUnlocksEndsWithOneExitOnceNothingIsLeft) {
    ASSERT_TRUE(service->TryShowUnlock());
    service->UnlockService().UnlockItem("hut", "plain");
    // The mill stays out of reach, so leaving does not chain: one exit and no second show.
    service->HideBuilder();
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(service->Mode(), BuilderMode::None);
    EXPECT_FALSE(service->IsBuilderActive());

    // Enough coins later: the next show plays the mill in a builder that is made only once.
    coins = 100;
    ASSERT_TRUE(service->TryShowUnlock());
    EXPECT_EQ(shows, 2);
    // The mill was shown but not unlocked, so it is still next in line; without coins, leaving
    // ends in an exit rather than another scenario.
    coins = 0;
    service->HideBuilder();
    EXPECT_EQ(exits, 2);
    EXPECT_FALSE(service->TryShowUnlock());
    EXPECT_EQ(service->Mode(), BuilderMode::None);
}

TEST_F(BuilderServiceTest, LeavingWithAnotherAffordableItemPlaysItInTheOpenBuilder) {
    // 200 covers the mill's 100 as well, so HideBuilder moves on to it: no exit, no second show
    // notice, and the mode is NewUnlock again.
    coins = 200;
    ASSERT_TRUE(service->TryShowUnlock());
    service->UnlockService().UnlockItem("hut", "plain");
    service->HideBuilder();
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(shows, 1) << "the builder was open already";
    EXPECT_EQ(service->Mode(), BuilderMode::NewUnlock);
    EXPECT_TRUE(service->IsBuilderActive());
}

TEST_F(BuilderServiceTest, FreeLookTwiceFailsAndCloseEndsIt) {
    service->StartFreeLook(false);
    EXPECT_EQ(service->Mode(), BuilderMode::FreeLook);
    EXPECT_THROW(service->StartFreeLook(true), std::logic_error);
    EXPECT_EQ(service->Mode(), BuilderMode::FreeLook);
    service->Events().ClickClose();
    EXPECT_EQ(service->Mode(), BuilderMode::None);
    EXPECT_EQ(exits, 1);
}

TEST_F(BuilderServiceTest, TheFirstFreeLookWithABuiltItemBouncesAFingerOverItUntilTheFirstZoom) {
    // Added first, because the template below refers to this document by its path.
    AddDocument("templates/test/Finger", R"({"name": "Finger"})");
    service->builderTemplate = Spawn(R"({"BuilderController": {}, "BuilderScrollZone": {},
        "BuilderFreeLookTutorial": {"tutorialFingerTemplate": "@templates/test/Finger"}, "children": [
        {"name": "meadow", "LocationController": {"locationId": "meadow"}, "children": [
            {"name": "hut", "ItemGroup": {"itemId": "hut", "variants": [{"variantId": "plain", "sceneObject": "hut/Plain"}]},
             "children": [{"name": "Plain"}]},
            {"name": "mill", "ItemGroup": {"itemId": "mill", "variants": [{"variantId": "plain", "sceneObject": "mill/Plain"}]},
             "children": [{"name": "Plain"}, {"name": "Target", "BuilderFreeLookTarget": {}}]}]}]})");
    service->builderTemplate->SetActive(false);
    // Nothing built yet: no finger.
    service->StartFreeLook(false);
    const Ref<BuilderFreeLookTutorial> tutorial =
        service->Controller()->sceneObject->GetComponent<BuilderFreeLookTutorial>();
    EXPECT_FALSE(tutorial->Pointer());
    // Starting a free look while one is running throws, so this one is left before the next start.
    service->HideBuilder();

    // The mill is built: the finger stands on its target and bounces.
    service->UnlockService().UnlockItem("mill", "plain");
    service->StartFreeLook(false);
    Transform* finger = tutorial->Pointer();
    ASSERT_TRUE(finger);
    Transform* target = service->Controller()->transform->Find("meadow/mill/Target");
    EXPECT_EQ(finger->Parent(), target->Parent());
    EXPECT_EQ(finger->Position(), target->Position());
    EXPECT_TRUE(finger->sceneObject->IsActiveInHierarchy());
    // The set sorts the scales, so its first element is the smallest and its last the largest. 40
    // frames of 1/60 s cover about 0.67 s, in which the finger must get both below 0.85 and above
    // 0.95.
    std::set<float> scales;
    for (int i = 0; i < 40; ++i) {
        RunFrames(1);
        scales.insert(finger->LocalScale().x);
    }
    EXPECT_LT(*scales.begin(), 0.85f);
    EXPECT_GT(*scales.rbegin(), 0.95f);

    // The first zoom ends the tutorial for good.
    EXPECT_FALSE(CustomPreferenceStore::HasKey("builder_free_look_tutorial_showed"));
    service->Events().ZoomCameraIn();
    EXPECT_TRUE(CustomPreferenceStore::GetBool("builder_free_look_tutorial_showed"));
    EXPECT_FALSE(tutorial->Pointer());
    service->HideBuilder();
    service->StartFreeLook(false);
    EXPECT_FALSE(tutorial->Pointer());
}

TEST_F(BuilderServiceTest, WithoutAScreenForItsPanelATrophyIsStillPlacedAndTheScenarioReachesContinue) {
    BuilderData::Instance()->trophiesTypes["star"] = TrophyData{"STAR", {}};
    // The only thing left to show is a trophy: one star is counted and has yet to reach the lobby,
    // while zero coins rule out both items.
    CustomPreferenceStore::SetInt("trophy_star", 1);
    coins = 0;
    service->builderTemplate = Spawn(R"({"BuilderController": {"fairCamera": "Camera"}, "BuilderScrollZone": {},
        "children": [{"name": "Camera", "Camera": {"orthographic": false}},
                     {"name": "meadow", "LocationController": {"locationId": "meadow"}}]})");
    service->builderTemplate->SetActive(false);
    int continues = 0;
    service->Events().ContinueButtonRequested.Add(owner.get(), [&] { ++continues; });
    ASSERT_TRUE(service->TryShowUnlock());
    // Long enough for the scenario to play out unattended; a count of exactly one also rules out a
    // repeated request.
    RunSeconds(3);
    EXPECT_EQ(continues, 1);
    EXPECT_EQ(CustomPreferenceStore::GetInt("trophy_star_in_lobby"), 1);
    EXPECT_TRUE(std::ranges::any_of(logLines, [](const std::string& line) {
        return line.find("no builder screen to show the 'star' trophy's panel on") != std::string::npos;
    }));
    // Continue leaves with one exit: nothing else is affordable.
    service->Events().ClickContinue();
    EXPECT_EQ(exits, 1);
}

TEST_F(BuilderServiceTest, ZoomingOutOfALevelStartViewKeepsTheRigWhereItIsAndTurnsItBack) {
    // The meadow is seen looking level, so that no ray back from the rig meets the plane of its anchor.
    service->builderTemplate = Spawn(R"({"BuilderController": {"fairCamera": "Camera"},
        "BuilderScrollZone": {"zones": [{"size": [100, 100]}]}, "children": [
        {"name": "Camera", "Camera": {"orthographic": false}},
        {"name": "meadow", "LocationController": {"locationId": "meadow", "cameraAnchor": "Anchor", "decorRoot": "Decor"},
         "children": [{"name": "Anchor", "position": [0, 5, -10]},
                      {"name": "Decor", "children": [{"name": "Garden", "DecorObject": {}, "children": [
                          {"name": "Bench", "DecorItem": {}},
                          {"name": "Target", "BuilderFreeLookTarget": {"anchor": "Zoom"},
                           "children": [{"name": "Zoom", "position": [2, 3, -4], "rotation": [30, 0, 0]}]}]}]}]}]})");
    service->builderTemplate->SetActive(false);
    service->StartFreeLook(false);
    // The rig is the camera's parent, and positions and turns are measured on it rather than on
    // the camera.
    Transform* rig = service->Controller()->BuilderCamera()->transform->Parent();
    EXPECT_EQ(rig->Position(), Vector3(0, 5, -10));
    DecorObject* garden =
        service->Controller()->transform->Find("meadow/Decor/Garden")->sceneObject->GetComponent<DecorObject>().Get();
    service->DecorEvents().OpenItem(garden);
    // Opening the garden takes the rig to the target's Zoom anchor at (2, 3, -4), and one second
    // lets that move finish.
    RunSeconds(1);
    EXPECT_NEAR(glm::distance(rig->Position(), Vector3(2, 3, -4)), 0, 1e-3);
    service->Events().EndTouch();
    RunSeconds(1);
    // After the zoom out the rig still stands at the Zoom anchor and has not gone back to its
    // start at (0, 5, -10); only its rotation returns.
    EXPECT_NEAR(glm::distance(rig->Position(), Vector3(2, 3, -4)), 0, 1e-3);
    // The dot product of two unit rotations is the cosine of half the angle between them, and its
    // sign is dropped since q and -q are the same turn. The 30 degree tilt of the Zoom anchor
    // would give cos 15 = 0.966, far outside the tolerance.
    EXPECT_NEAR(std::abs(glm::dot(rig->Rotation(), Quaternion(1, 0, 0, 0))), 1, 1e-4);
}

TEST_F(BuilderServiceTest, AFrameOfNoTimeInADragKeepsTheGlideSpeedAndTheRigStaysFinite) {
    service->builderTemplate = Spawn(R"({"BuilderController": {"fairCamera": "Camera"},
        "BuilderScrollZone": {"zones": [{"size": [400, 400]}]}, "children": [
        {"name": "Camera", "Camera": {"orthographic": false}, "rotation": [50, 0, 0]},
        {"name": "meadow", "LocationController": {"locationId": "meadow", "cameraAnchor": "Anchor"},
         "children": [{"name": "Anchor", "position": [0, 20, -10], "rotation": [50, 0, 0]}]}]})");
    service->builderTemplate->SetActive(false);
    service->StartFreeLook(false);
    Transform* rig = service->Controller()->BuilderCamera()->transform->Parent();
    // Rejects NaN as well as infinity, the two results a division by a zero frame time can give.
    const auto finite = [](Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); };
    InputFeed::FingerDown(Vector2(300, 300));
    service->Events().BeginTouch();
    RunFrames(1);
    // The finger goes 50 to the left and the rig moves the other way, towards larger x, as if the
    // ground were pulled along.
    InputFeed::FingerMove(Vector2(250, 300));
    RunFrames(1);
    const float afterDrag = rig->Position().x;
    InputFeed::FingerMove(Vector2(200, 300));
    // The second argument is the length of the frame. The finger has moved another 50 in zero
    // time, so distance over time has no finite value here, while the distance itself is still
    // valid.
    RunFrames(1, 0.0);
    EXPECT_TRUE(finite(rig->Position()));
    EXPECT_GT(rig->Position().x, afterDrag) << "the move of that frame still counts";
    InputFeed::FingerUp(Vector2(200, 300));
    service->Events().EndTouch();
    RunFrames(1);
    // Taken one frame after the release, so further growth of x comes from the glide and not from
    // the finger.
    const float released = rig->Position().x;
    RunFrames(5);
    EXPECT_TRUE(finite(rig->Position()));
    EXPECT_GT(rig->Position().x, released) << "the rig glides on at the speed of the last timed frame";
}

}  // namespace

}  // namespace Inkvale::UiKit
