#pragma once

#include "shooting/projectiles/Projectile.h"

namespace Inkvale {

class CircleCollider2D;

/// The bullet of the aiming modes' rifle: it ricochets without losing speed.
class BoltreachSniperBulletProjectile final : public Projectile {
public:
    void Fields(FieldVisitor& visit) override;

    ProjectileType Type() const override { return ProjectileType::BoltreachSniperBullet; }

private:
    ComponentList CoreComponents() override;

    Ref<CollisionNotifier> physicsCollisionNotifier;
    std::vector<CollidableObjectType> typesToRebound;
    Ref<CircleCollider2D> triggerCollider;
    Ref<CircleCollider2D> physicsCollider;
};

}  // namespace Inkvale
