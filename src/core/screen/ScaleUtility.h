#pragma once

#include "engine/scene/SceneObject.h"

namespace Inkvale {

/// Sets scales that never collapse to zero.
class ScaleUtility {
public:
    static constexpr float MinimalScaleMultiplier = 0.001f;
    static inline const Vector3 MinimalScale{MinimalScaleMultiplier};

    /// Null is harmless.
    static void ChangeClampedScale(Component* component, Vector3 scale) {
        if (component != nullptr) component->transform->SetLocalScale(glm::max(scale, MinimalScaleMultiplier));
    }
    static void ChangeClampedScale(SceneObject* object, Vector3 scale) {
        if (object != nullptr) ChangeClampedScale(object->transform, scale);
    }
};

}  // namespace Inkvale
