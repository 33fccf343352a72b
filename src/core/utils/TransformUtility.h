#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class Camera;

/// Converts between the worlds of the UI camera and of the level camera, through the point of the screen they share.
class TransformUtility {
public:
    static void Initialize(Camera* uiCamera, Camera* gameCamera);
    static Ref<Camera> UiCamera();

    static Vector3 UiToWorldPosition(Vector3 position);
    static Vector3 WorldToUiPosition(Vector3 position);
};

}  // namespace Inkvale
