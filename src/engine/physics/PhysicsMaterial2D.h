#pragma once

namespace Inkvale {

class FieldVisitor;

/// How a surface slides and bounces. Of two that touch, the frictions' geometric mean and the greater bounciness count.
struct PhysicsMaterial2D {
    float friction = 0;
    float bounciness = 0;

    void Fields(FieldVisitor& visit);
    bool operator==(const PhysicsMaterial2D&) const = default;
};

}  // namespace Inkvale
