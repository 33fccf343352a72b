/*
 * Converts between a transform and a stored camera pose; a null transform gives the default pose
 * when read, while applying a pose needs a real one.
 */
#include "uikit/builder/events/BuilderEvents.h"

#include "engine/scene/Transform.h"

namespace Inkvale::UiKit {

CameraAnchorInfo CameraAnchorInfo::CreateWithTransform(const Transform* transform) {
    CameraAnchorInfo info;
    if (transform) {
        info.position = transform->Position();
        info.rotation = transform->Rotation();
    }
    return info;
}

void CameraAnchorInfo::ApplyToTransform(Transform* transform) {
    transform->SetPosition(position);
    transform->SetRotation(rotation);
    targetTransform = transform;
}

}  // namespace Inkvale::UiKit
