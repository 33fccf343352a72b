/*
 * Centres the object on the main camera and scales it by the camera's size relative to the
 * portrait size, so that panning and zooming cancel out on the screen.
 */
#include "levels/camera/DistantScenery.h"

#include "core/settings/IngameCameraSettings.h"
#include "core/settings/IngameData.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace Inkvale {

void DistantScenery::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    transform->SetPosition(Vector3(Vector2(camera->transform->Position()), 0));
    // With a portrait size of 60, a camera zoomed in to 30 gives a scale of 0.5: half the size in
    // a view half as high.
    transform->SetLocalScale(camera->orthographicSize /
                             IngameData::Settings().ingameCameraSettings->portraitCameraSize);
}

}  // namespace Inkvale
