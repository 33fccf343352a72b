#pragma once

#include "shooting/projectiles/Projectile.h"

namespace Inkvale {

/// A boss's rocket: it follows its stored path and explodes.
class RocketProjectile final : public Projectile {
public:
    void Fields(FieldVisitor& visit) override;

    ProjectileType Type() const override { return ProjectileType::BossRocket; }

private:
    ComponentList CoreComponents() override;

    std::vector<CollidableObjectType> typesToRebound;
    std::vector<CollidableObjectType> typesToExplodeOnCollision;
};

}  // namespace Inkvale
