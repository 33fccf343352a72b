#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace Inkvale {

class ParticleSystem;

/// Lets a canvas draw the particle system of the same object among its graphics. The system adds it by itself, and its
/// object needs no rectangle.
class ParticleGraphic final : public Graphic {
public:
    void Draw(MeshBatch& batch, Color tint) override;

private:
    void Awake() override;

    Ref<ParticleSystem> system;
};

}  // namespace Inkvale
