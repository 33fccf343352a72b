#pragma once

#include "engine/base/Math.h"
#include "shooting/projectiles/ProjectileComponent.h"

namespace Inkvale {

/// Turns the projectile's sprite along the velocity that its body had a frame earlier.
class ProjectileRotation final : public ProjectileComponent {
public:
    void Initialize(Projectile* mainProjectileValue, WeaponType type) override;
    void Deinitialize() override;

private:
    void BehaviourLifecycle_OnUpdate();

    Vector2 previousVelocity;
};

}  // namespace Inkvale
