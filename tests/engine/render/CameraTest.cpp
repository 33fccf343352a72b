/*
 * Checks the camera's conversions between world, viewport and screen, first against numbers worked
 * out by hand and then against its own projection matrix.
 */
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace Inkvale {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, ScreenPixelsRunUpFromTheBottomLeftOfTheView) {
    // A second camera that is not marked as main, to be passed over by Main().
    Spawn(R"({"Camera": {}})");
    Spawn(R"({"position": [0, -16, -10], "Camera": {"isMain": true, "orthographicSize": 112}})");
    // The view is 224 high and centred on y = -16, so its bottom is at -128. At 540 by 960 pixels
    // it is 126 wide, so its left side is at -63.
    EXPECT_LT(glm::distance(Camera::Main()->ScreenToWorldPoint(Vector2(0, 0)), {-63, -128}), 1e-3f);
    EXPECT_LT(glm::distance(Camera::Main()->WorldToScreenPoint(Vector3(63, 96, 0)), {540, 960, 10}), 1e-3f);
}

TEST_F(CameraTest, ConversionsAgreeWithTheProjectionOfATiltedCamera) {
    const Ref<Camera> camera =
        Spawn(R"({"position": [3, 20, -20], "rotation": [40, 15, 0], "Camera": {}})")->GetComponent<Camera>();
    const Vector3 point(5, 1, 2);
    for (bool orthographic : {true, false}) {
        camera->orthographic = orthographic;
        const Vector4 clip = camera->WorldToClip(camera->Aspect()) * Vector4(point, 1);
        const Vector3 viewport = camera->WorldToViewportPoint(point);
        // Dividing by w gives -1 to 1; halving and adding 0.5 brings that to the viewport's 0 to
        // 1.
        EXPECT_LT(glm::distance(Vector2(clip) / clip.w / 2.f + 0.5f, Vector2(viewport)), 1e-4f);
        EXPECT_LT(glm::distance(camera->ViewportToWorldPoint(viewport), point), 1e-3f);
        const Ray ray = camera->ViewportPointToRay(viewport);
        // Holds only if the ray's direction has unit length.
        EXPECT_LT(glm::distance(ray.GetPoint(glm::distance(ray.origin, point)), point), 1e-3f);
    }
}

}  // namespace
}  // namespace Inkvale
