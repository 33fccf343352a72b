/*
 * Checks that a press goes from the input feed through the camera to the listener nearest the
 * camera, and that the same listener gets the release. Three overlapping boxes at different depths
 * compete for one finger, and each probe writes "v" and "^" for what it gets.
 */
#include "PhysicsTest.h"
#include "engine/input/InputFeed.h"
#include "engine/physics/IPressListener.h"
#include "engine/render/Camera.h"

namespace Inkvale {
namespace {

struct PressProbe final : Component, IPressListener {
    void OnPress() override { heard += "v"; }
    void OnRelease() override { heard += "^"; }

    std::string heard;
};

using PhysicsPointer = PhysicsTest;

TEST_F(PhysicsPointer, TheNearestListenerGetsThePressAndItsReleaseWhereverTheFingerLifts) {
    const Ref<Camera> camera =
        Spawn(R"({"position": [0, 0, -10], "Camera": {"orthographicSize": 112}})")->GetComponent<Camera>();
    // Nearest to the camera but without a listener, so it must not swallow the press.
    Box("deaf", {20, 0}, {10, 10})->transform->SetPosition(Vector3(20, 0, -5));
    const Ref<PressProbe> behind = Box("behind", {20, 0}, {60, 10})->sceneObject->AddComponent<PressProbe>();
    const Ref<PressProbe> front = Box("front", {20, 0}, {10, 10})->sceneObject->AddComponent<PressProbe>();
    front->transform->SetPosition(Vector3(20, 0, -1));

    InputFeed::FingerDown(camera->WorldToScreenPoint(Vector2(20, 0)));
    RunFrames(3);
    EXPECT_EQ(front->heard, "v");
    // The finger lifts over the box behind, which spans x from -10 to 50. The release still
    // belongs to the front one.
    InputFeed::FingerUp(camera->WorldToScreenPoint(Vector2(0, 0)));
    RunFrames(3);
    EXPECT_EQ(front->heard, "v^");
    EXPECT_EQ(behind->heard, "");

    front->SetEnabled(false);
    // Down and up arrive before any frame runs, and neither may be lost.
    InputFeed::FingerDown(camera->WorldToScreenPoint(Vector2(20, 0)));
    InputFeed::FingerUp(camera->WorldToScreenPoint(Vector2(20, 0)));
    RunFrames(3);
    EXPECT_EQ(behind->heard, "v^");
}

}  // namespace
}  // namespace Inkvale
