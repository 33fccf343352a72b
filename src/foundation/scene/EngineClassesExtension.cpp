/*
 * Puts transforms into known poses, either stretched over the parent or reset in local or world
 * space. World scale is reached by measuring what the ancestors contribute and dividing it out.
 */
#include "foundation/scene/EngineClassesExtension.h"

#include "engine/ui/RectTransform.h"

namespace Inkvale {

void EngineClassesExtension::FillParent(Transform* transform) {
    auto* const rect = dynamic_cast<RectTransform*>(transform);
    if (!rect) return;
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsets({0, 0}, {0, 0});
    rect->SetLocalScale(1);
}

void EngineClassesExtension::LocalReset(Transform* transform, float z) {
    transform->SetLocalPosition(Vector3(0, 0, z));
    transform->SetLocalRotation(Quaternion());
    transform->SetLocalScale(1);
}

void EngineClassesExtension::GlobalReset(Transform* transform, float z) {
    transform->SetPosition(Vector3(0, 0, z));
    transform->SetRotation(Quaternion());
    SetGlobalScale(transform, Vector3(1));
}

void EngineClassesExtension::SetGlobalScale(Transform* transform, Vector3 scale) {
    // With a local scale of 1, LossyScale yields just the ancestors' share. Under a parent of
    // scale 2, a wanted 3 becomes a local 1.5.
    transform->SetLocalScale(1);
    const Vector3 inherited = transform->LossyScale();
    for (int axis = 0; axis < 3; ++axis) {
        // An axis that the ancestors flatten to about 0 is divided by the smallest normal float,
        // which avoids a division by zero.
        scale[axis] /= Approximately(inherited[axis], 0) ? std::numeric_limits<float>::min() : inherited[axis];
    }
    transform->SetLocalScale(scale);
}

}  // namespace Inkvale
