/*
 * Copies the builder camera's rotation instead of aiming at its position, so effects in different
 * places stay parallel; without a controller or camera the last rotation is kept.
 */
#include "uikit/builder/vfx/BuilderVfxFacing.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "uikit/builder/scene/BuilderScene.h"

namespace Inkvale::UiKit {

void BuilderVfxFacing::Face() {
    const Ref<BuilderController> builder = BuilderController::Instance();
    const Camera* camera = builder ? builder->BuilderCamera() : nullptr;
    if (camera) transform->SetRotation(camera->transform->Rotation());
}

}  // namespace Inkvale::UiKit
