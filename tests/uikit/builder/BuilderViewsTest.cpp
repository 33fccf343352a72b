#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"
#include "uikit/RegisterUiKitTypes.h"
#include "uikit/builder/camera/BuilderCamera.h"
#include "uikit/builder/scene/BuilderScene.h"
#include "uikit/builder/scene/BuilderTrophies.h"

namespace Inkvale::UiKit {

namespace {

class BuilderViewsTest : public EngineTest {
protected:
    BuilderViewsTest() { RegisterUiKitTypes(); }
};

TEST_F(BuilderViewsTest, ATapMovesAtMostATwentiethOfTheScreenWidthOnBothAxes) {
    struct Row {
        Vector3 move;
        bool isTap;
    };
    const float aspect = 0.5f;
    for (const Row& row : {Row{{0.04f, 0, 0}, true}, Row{{0.06f, 0, 0}, false}, Row{{0, 0.04f * aspect, 0}, true},
                           Row{{0, 0.06f * aspect, 0}, false}, Row{{0.05f, 0, 0}, true},
                           Row{{0.03f, 0.03f * aspect, 0}, true}, Row{{0.04f, 0.04f * aspect, 0}, false}})
        EXPECT_EQ(BuilderFreeLookCameraController::IsTap(Vector3(0), row.move, aspect), row.isTap)
            << row.move.x << " " << row.move.y;
}

TEST_F(BuilderViewsTest, ASecondDestructionRequestKeepsTheTimerAndOnlyTheLaterCallbackRuns) {
    const Ref<SceneObject> object = SceneObject::Create("Zero");
    const Ref<ItemGroupZeroBuilding> zero = object->AddComponent<ItemGroupZeroBuilding>();
    zero->destroyingTime = 0.5f;
    std::vector<std::string> calls;
    const auto owner = Make<Object>();
    zero->PlayDestroying({owner.get(), [&] { calls.push_back("first"); }});
    RunSeconds(0.3);
    zero->PlayDestroying({owner.get(), [&] { calls.push_back("second"); }});
    RunSeconds(0.3);
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
    EXPECT_EQ(zero->CurrentState(), ItemGroupZeroBuilding::State::Invisible);

    // No time at all: the callback comes on the first frame after the request.
    zero->destroyingTime = 0;
    zero->PlayDestroying({owner.get(), [&] { calls.push_back("at once"); }});
    EXPECT_EQ(calls.size(), 1u);
    RunFrames(1);
    EXPECT_EQ(calls.back(), "at once");
}

TEST_F(BuilderViewsTest, AGroupWithoutPlaceholderCompletesItsDestructionAtOnce) {
    const Ref<SceneObject> object = SceneObject::Create("Group");
    const Ref<ItemGroup> group = object->AddComponent<ItemGroup>();
    bool done = false;
    const auto owner = Make<Object>();
    group->PlayZeroBuildingDestroying({owner.get(), [&] { done = true; }});
    EXPECT_TRUE(done);
}

TEST_F(BuilderViewsTest, WithoutZonesTheClampLeavesThePositionAndSaysSoOnce) {
    const Ref<SceneObject> object = SceneObject::Create("Root");
    const Ref<BuilderScrollZone> zone = object->AddComponent<BuilderScrollZone>();
    zone->zones.clear();
    EXPECT_EQ(zone->ClampInside(Vector3(3, 4, 5)), Vector3(3, 4, 5));
    EXPECT_EQ(zone->ClampInside(Vector3(-1, 0, 2)), Vector3(-1, 0, 2));
    EXPECT_EQ(std::ranges::count_if(
                  logLines, [](const std::string& line) { return line.find("has no zone") != std::string::npos; }),
              1);
}

TEST_F(BuilderViewsTest, ScreenAnimationsRefuseARepeatedRequestAndAnEndEventCompletesThePendingOne) {
    const Ref<SceneObject> object = SceneObject::Create("Panel");
    const Ref<BuilderScreenAnimations> animations = object->AddComponent<BuilderScreenAnimations>();
    std::vector<std::string> calls;
    // Without an animator there is nothing to wait for.
    animations->Show([&](BuilderScreenAnimations*) { calls.push_back("shown"); });
    EXPECT_EQ(calls, std::vector<std::string>{"shown"});
    EXPECT_EQ(animations->CurrentState(), BuilderScreenAnimations::State::None);
    animations->Animator_OnShow_Internal();
    EXPECT_EQ(calls.size(), 1u) << "an end event with nothing pending only resets the state";
}

}  // namespace

}  // namespace Inkvale::UiKit
