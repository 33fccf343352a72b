#pragma once

#include <vector>

#include "objects/physical/PhysicalLevelObjectComponent.h"

namespace Inkvale {

class BoxCollider2D;
class SpriteRenderer;

/// Makes the colliders of a strip of spikes as wide as its sprite.
class CollidersFitSpikesComponent final : public PhysicalLevelObjectComponent {
public:
    void Fields(FieldVisitor& visit) override;
    void Enable() override;
    void Disable() override {}

private:
    Ref<SpriteRenderer> spriteRenderer;
    std::vector<Ref<BoxCollider2D>> boxColliders;
};

}  // namespace Inkvale
