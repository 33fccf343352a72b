#pragma once

#include "engine/physics/Collider2D.h"

namespace Inkvale {

/// A circle centred on the offset. Under an uneven scale it grows with the greater one.
class CircleCollider2D final : public Collider2D {
public:
    void Fields(FieldVisitor& visit) override;

    float Radius() const { return radius; }
    void SetRadius(float value);

private:
    void Describe(std::vector<ConvexShape>& pieces) const override;

    float radius = 0.5f;
};

}  // namespace Inkvale
