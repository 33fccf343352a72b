#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

namespace Inkvale {

/// A box in space that rays can hit: `size` around `center`, both in the object's own space, so that it turns, moves
/// and scales with the object. It takes no part in the 2D physics and has no body; only `Physics3D` asks it.
class BoxCollider3D final : public Behaviour {
public:
    BoxCollider3D();
    void Fields(FieldVisitor& visit) override;

    Vector3 center{0.0f};
    Vector3 size{1.0f};
};

}  // namespace Inkvale
