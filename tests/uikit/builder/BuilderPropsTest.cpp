/*
 * Spawns the builder's moving props from JSON, runs frames and reads the animator states, scales
 * and heights that result. Characters hear about previews and builds through the events of the
 * fixture's service, and share one record of the latest cheer, which the tests use to tell whether
 * a character cheered. The halos and the balloon move by tweens bound to their component, so the
 * tests also check that these end with it. The cannon is driven by calling its shot methods
 * directly.
 */
#include <set>

#include "engine/animation/animator/Animator.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"
#include "uikit/RegisterUiKitTypes.h"
#include "uikit/builder/data/BuilderSettings.h"
#include "uikit/builder/events/BuilderEvents.h"
#include "uikit/builder/props/BuilderCharacterAnimations.h"
#include "uikit/builder/props/CannonAnimation.h"
#include "uikit/builder/props/HotAirBalloon.h"
#include "uikit/builder/props/LightBulbsController.h"
#include "uikit/builder/service/BuilderService.h"

namespace Inkvale::UiKit {

namespace {

// The service is initialised before a test spawns its props, so the characters have a builder
// whose events they can hear.
class BuilderPropsTest : public EngineTest {
protected:
    BuilderPropsTest() {
        RegisterUiKitTypes();
        service = Spawn(R"({"BuilderService": {}})")->GetComponent<BuilderService>();
        service->Initialize(settings.get());
    }

    Ref<BuilderService> service;
    std::shared_ptr<BuilderSettings> settings = Make<BuilderSettings>();
};

/// A character whose animator goes to the state of each cheer.
constexpr std::string_view Cheering = R"({"BuilderCharacterAnimations": {}, "children": [{"name": "Body",
    "Animator": {"controller": {"states": {"Idle": {"loop": true, "length": 1},
        "Best_00": {"when": "Best_00", "next": "Idle", "length": 1},
        "Best_01": {"when": "Best_01", "next": "Idle", "length": 1},
        "Best_02": {"when": "Best_02", "next": "Idle", "length": 1}}}}}]})";

TEST_F(BuilderPropsTest, NoCheerFollowsItselfWhicheverCharacterPlaysIt) {
    EXPECT_EQ(BuilderCharacterAnimations::LatestPositive(), -1);
    const Ref<BuilderCharacterAnimations> first = Spawn(Cheering)->GetComponent<BuilderCharacterAnimations>();
    const Ref<BuilderCharacterAnimations> second = Spawn(Cheering)->GetComponent<BuilderCharacterAnimations>();
    std::set<int> played;
    // Read after both characters are spawned, because each cheers on being enabled and would
    // otherwise change the number.
    int previous = BuilderCharacterAnimations::LatestPositive();
    for (int i = 0; i < 60; ++i) {
        // The characters take turns, so each cheer is compared with the one the other character
        // played. A record kept per character would let the same cheer come twice running.
        const Ref<BuilderCharacterAnimations>& character = i % 2 ? first : second;
        character->PlayRandomPositive();
        const int latest = BuilderCharacterAnimations::LatestPositive();
        ASSERT_NE(latest, previous) << i;
        ASSERT_GE(latest, 0);
        played.insert(latest);
        previous = latest;
        // The animator needs a frame to pass from the trigger to the state with the name of the
        // cheer.
        RunFrames(1);
        EXPECT_TRUE(character->sceneObject->GetComponentInChildren<Animator>()->IsInState(
            std::string(BuilderCharacterAnimations::PositiveReactions[latest])));
    }
    // Two cheers taking turns would satisfy the check against repeats, so this also asks that the
    // third one comes up.
    EXPECT_EQ(played.size(), 3u);
}

TEST_F(BuilderPropsTest, ACharacterCheersOnEnableAndForTheNearestGroupAboveIt) {
    const Ref<SceneObject> hut = Spawn(R"({"ItemGroup": {"itemId": "hut"}, "children": [
        {"name": "Yard", "children": [{"name": "Folk", "BuilderCharacterAnimations": {}}]},
        {"name": "Shed", "ItemGroup": {"itemId": "shed", "variants": [{"variantId": "red", "sceneObject": "Shed/Red"}]},
         "children": [{"name": "Red"}, {"name": "Folk", "BuilderCharacterAnimations": {}}]}]})");
    const Ref<BuilderCharacterAnimations> yard =
        hut->transform->Find("Yard/Folk")->GetComponent<BuilderCharacterAnimations>();
    const Ref<BuilderCharacterAnimations> shed =
        hut->transform->Find("Shed/Folk")->GetComponent<BuilderCharacterAnimations>();
    const Ref<BuilderCharacterAnimations> alone =
        Spawn(R"({"BuilderCharacterAnimations": {}})")->GetComponent<BuilderCharacterAnimations>();
    EXPECT_NE(BuilderCharacterAnimations::LatestPositive(), -1) << "enabling cheers";
    EXPECT_TRUE(yard->DoesParentItemGroupMatch("hut"));
    EXPECT_FALSE(shed->DoesParentItemGroupMatch("hut")) << "the nearest group decides";
    EXPECT_TRUE(shed->DoesParentItemGroupMatch("shed"));
    EXPECT_FALSE(alone->DoesParentItemGroupMatch(""));

    // Only `shed`'s character hears a notice for the shed, so one cheer changes the latest and a second changes it
    // again.
    shed->sceneObject->SetActive(false);
    yard->sceneObject->SetActive(false);
    alone->sceneObject->SetActive(false);
    // Since no cheer follows itself, a single cheer has to change this number, and an unchanged
    // number means that none was played. It is read after the characters are disabled, so enabling
    // cannot blur the result.
    const int before = BuilderCharacterAnimations::LatestPositive();
    service->Events().PreviewItemVariant({"well", "red"});
    service->Events().UnlockItem({"well", "red"});
    EXPECT_EQ(BuilderCharacterAnimations::LatestPositive(), before) << "nobody stands in the well";
    yard->sceneObject->SetActive(true);
    // Enabling the yard's character has just made it cheer, so the number to compare with has to
    // be read again.
    const int enabled = BuilderCharacterAnimations::LatestPositive();
    service->Events().PreviewItemVariant({"shed", "red"});
    EXPECT_EQ(BuilderCharacterAnimations::LatestPositive(), enabled) << "the yard's character is not in the shed";
    service->Events().UnlockItem({"hut", "red"});
    EXPECT_NE(BuilderCharacterAnimations::LatestPositive(), enabled);
}

TEST_F(BuilderPropsTest, HalosPulseFromLeftToRightAQuarterPeriodApart) {
    const Ref<LightBulbsController> bulbs = Spawn(R"({"rotation": [0, 0, 0], "LightBulbsController": {}, "children": [
        {"name": "B_halo", "position": [3, 0, 0]}, {"name": "Lamp_HALO", "position": [-1, 0, 0]},
        {"name": "Bulb", "position": [-5, 0, 0]}, {"name": "Off_halo", "position": [-9, 0, 0], "active": false},
        {"name": "String", "children": [{"name": "C_halo", "position": [0, 0, 0]}]}]})")
                                                ->GetComponent<LightBulbsController>();
    std::vector<std::string> names;
    for (const Ref<Transform>& halo : bulbs->BulbHalos()) names.push_back(halo->sceneObject->name);
    // Names match in any case and at any depth. "Bulb" is left out for its name and "Off_halo" for
    // being inactive, and the rest are sorted by x: -1, 0, 3.
    EXPECT_EQ(names, (std::vector<std::string>{"Lamp_HALO", "C_halo", "B_halo"}));

    RunFrames(2);
    // Growing eases out over 0.8 s, so 0.4 s in it has gone three quarters of the way, and at 0.8 s it peaks.
    const float t = 1.0f / 60;
    // The scale after the given seconds of growth, from 1 up to 1.6. At 0.4 s, `x` is 0.5 and the
    // eased part 0.75, which gives 1.45.
    const auto grow = [](float seconds) {
        const float x = seconds / 0.8f;
        return 1 + 0.6f * (1 - (1 - x) * (1 - x));
    };
    ASSERT_EQ(bulbs->BulbHalos().size(), 3u);
    // At the start the scale grows by about 0.025 in a frame, so the tolerance of 0.03 forgives
    // one frame of difference but not two.
    EXPECT_NEAR(bulbs->BulbHalos()[0]->LocalScale().y, grow(t), 0.03f);
    EXPECT_NEAR(bulbs->BulbHalos()[1]->LocalScale().y, grow(0.4f + t), 0.03f);
    // The third halo is two steps of 0.4 s ahead and so at its peak. The frame that has passed
    // since then stays within the tolerance.
    EXPECT_NEAR(bulbs->BulbHalos()[2]->LocalScale().y, 1.6f, 0.03f);

    bulbs->SetEnabled(false);
    EXPECT_FALSE(Tweens::IsTweening(bulbs.Get()));
}

TEST_F(BuilderPropsTest, TheBalloonDriftsWithinThreeUnitsOfItsHeightAndNeverStops) {
    const Ref<HotAirBalloon> balloon =
        Spawn(R"({"position": [4, 10, 2], "HotAirBalloon": {}})")->GetComponent<HotAirBalloon>();
    EXPECT_EQ(balloon->PositionY(), 10);
    float low = 10;
    float high = 10;
    // 3600 frames, a minute at 60 frames a second, so that many drifts are seen and not just the
    // first.
    for (int frame = 0; frame < 60 * 60; ++frame) {
        RunFrames(1);
        const float y = balloon->transform->Position().y;
        low = std::min(low, y);
        high = std::max(high, y);
    }
    EXPECT_GE(low, 7 - 0.1f);
    EXPECT_LE(high, 13 + 0.1f);
    // A balloon that never moved would pass the two limits above. These two require it to leave
    // its height of 10 by more than 0.2 in both directions.
    EXPECT_LT(low, 9.8f);
    EXPECT_GT(high, 10.2f);
    EXPECT_TRUE(Tweens::IsTweening(balloon.Get()));
    Destroy(balloon->sceneObject);
    RunFrames(1);
    EXPECT_FALSE(Tweens::IsTweening(balloon.Get()));
}

TEST_F(BuilderPropsTest, TheShotShowsTheChargeThenFiresTheEffectAndRunsTheKeptCallbackEachTime) {
    const Ref<CannonAnimation> cannon = Spawn(R"({"CannonAnimation": {"powerVfxRoot": "Power", "shotVfxRoot": "Muzzle",
        "shotVfx": "Smoke"}, "children": [{"name": "Power"}, {"name": "Muzzle"}, {"name": "Smoke", "active": false}]})")
                                            ->GetComponent<CannonAnimation>();
    // The JSON leaves "Power" active, so it is the component that hides the charge before the
    // first shot.
    EXPECT_FALSE(cannon->powerVfxRoot->IsActiveSelf());
    int shots = 0;
    cannon->PlayShotAnimations([&] { ++shots; });
    cannon->ShotStart();
    EXPECT_TRUE(cannon->powerVfxRoot->IsActiveSelf());
    cannon->ShotEnd();
    // A second end without a new `PlayShotAnimations` shows that the callback is kept after use:
    // the count goes to 2.
    cannon->ShotEnd();
    EXPECT_FALSE(cannon->powerVfxRoot->IsActiveSelf());
    EXPECT_EQ(shots, 2);
    // "Muzzle" is spawned without children, so these two come from the two shots, one for each
    // `ShotEnd`.
    EXPECT_EQ(cannon->shotVfxRoot->Children().size(), 2u);
}

}  // namespace

}  // namespace Inkvale::UiKit
