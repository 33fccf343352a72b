#pragma once

#include "engine/scene/Component.h"

namespace Inkvale {

class BoxCollider2D;
class RectTransform;

/// Keeps a box collider the shape of a UI rectangle. Both default to those of its own object.
class Box2dColliderScaler final : public Component {
public:
    void Fields(FieldVisitor& visit) override;

protected:
    void Awake() override;

private:
    void Resize();

    Ref<RectTransform> rootTransform;
    Ref<BoxCollider2D> rootCollider;
};

}  // namespace Inkvale
