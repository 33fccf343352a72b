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
    std::vector<CollidableObjectType> typesToRebound;
};

}  // namespace Inkvale
