#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

namespace Inkvale {

/// Draws the particles of the systems that name it to its own position. Each arrives just as it dies, however far.
class ParticleAttractor final : public Component {
public:
    void Fields(FieldVisitor& visit) override;

    /// The share of the way that a particle has come, over its life.
    Curve pull = Curve::FromEase(Ease::InQuart);
};

}  // namespace Inkvale
