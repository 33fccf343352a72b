#pragma once

#include "shooting/projectiles/Projectile.h"

namespace Inkvale {

/// The arrow of the drawing mode: it follows the drawn path, knocks down the enemies of its colour, and ends stuck or
/// broken.
class SniperProjectile final : public Projectile {
public:
    void Fields(FieldVisitor& visit) override;

    ProjectileType Type() const override { return ProjectileType::Arrow; }

private:
    ComponentList CoreComponents() override;

    Ref<CollisionNotifier> physicsCollisionNotifier;
    /// The relay of the arrow's head as it is drawn, thin as its shaft, which is all of it that walls meet: a line that
    /// clears a corner flies past it, though the broad trigger that figures and props meet reaches over it.
    Ref<CollisionNotifier> wallCollisionNotifier;
    std::vector<CollidableObjectType> typesToRebound;
};

}  // namespace Inkvale
