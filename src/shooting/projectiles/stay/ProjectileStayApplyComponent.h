#pragma once

#include "engine/base/Event.h"
#include "shooting/projectiles/ProjectileComponent.h"

namespace Inkvale {

/// Tells the game that its projectile has come to rest.
class ProjectileStayApplyComponent final : public ProjectileComponent {
public:
    void Initialize(Projectile* mainProjectileValue, WeaponType type) override;
    void Deinitialize() override;

    static inline Event<Projectile*> OnStopProjectile;

private:
    void Projectile_OnShouldStop();
};

}  // namespace Inkvale
