#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Inkvale {

/// Moves a UI element out of the way of the notch, on devices that have one.
class IphoneXOffset final : public Component {
public:
    void Fields(FieldVisitor& visit) override;
    void ChangeOffset();

private:
    Vector2 offset;
    /// Its own when not set.
    Ref<Transform> targetTransform;
};

}  // namespace Inkvale
