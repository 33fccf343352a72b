#pragma once

#include "engine/physics/Collider2D.h"

namespace Inkvale {

/// A rectangle centred on the offset.
class BoxCollider2D final : public Collider2D {
public:
    void Fields(FieldVisitor& visit) override;

    Vector2 Size() const { return size; }
    void SetSize(Vector2 value);

private:
    void Describe(std::vector<ConvexShape>& pieces) const override;

    Vector2 size{1.0f};
};

}  // namespace Inkvale
