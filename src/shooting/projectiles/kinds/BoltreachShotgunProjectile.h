#pragma once

#include "shooting/projectiles/Projectile.h"

namespace Inkvale {

class CircleCollider2D;

/// One pellet of the shotgun: it pushes whatever it meets.
class BoltreachShotgunProjectile final : public Projectile {
public:
    void Fields(FieldVisitor& visit) override;

    ProjectileType Type() const override { return ProjectileType::BoltreachShotgunBullet; }

private:
    ComponentList CoreComponents() override;

    Ref<CircleCollider2D> triggerCollider;
    std::vector<CollidableObjectType> typesToRebound;
};

}  // namespace Inkvale
