/*
 * Rewrites one coordinate of a transform's local or world position, and builds its path as text.
 * Each setter reads the whole position, replaces one component through VectorExtension and writes
 * the vector back.
 */
#pragma once

#include "engine/scene/SceneObject.h"
#include "foundation/math/VectorExtension.h"

namespace Inkvale {

/// Sets single coordinates of a transform, and names it.
class TransformExtension {
public:
    // From a local position of (1, 2, 3), a value of 9 gives (9, 2, 3). The setters dereference
    // the transform at once, so unlike FullTransformName they must not be given null.
    static void SetLocalPositionX(Transform* transform, float value) {
        transform->SetLocalPosition(VectorExtension::SetX(transform->LocalPosition(), value));
    }
    static void SetLocalPositionY(Transform* transform, float value) {
        transform->SetLocalPosition(VectorExtension::SetY(transform->LocalPosition(), value));
    }
    static void SetLocalPositionZ(Transform* transform, float value) {
        transform->SetLocalPosition(VectorExtension::SetZ(transform->LocalPosition(), value));
    }

    // Under a rotated parent, changing one world coordinate can change several local ones, so the
    // global setters cannot stand in for the local ones.
    static void SetGlobalPositionX(Transform* transform, float value) {
        transform->SetPosition(VectorExtension::SetX(transform->Position(), value));
    }
    static void SetGlobalPositionY(Transform* transform, float value) {
        transform->SetPosition(VectorExtension::SetY(transform->Position(), value));
    }
    static void SetGlobalPositionZ(Transform* transform, float value) {
        transform->SetPosition(VectorExtension::SetZ(transform->Position(), value));
    }

    /// "/Root/Parent/Name"; "" for null.
    static std::string FullTransformName(const Transform* transform) {
        return transform ? "/" + transform->sceneObject->Path() : "";
    }
};

}  // namespace Inkvale
