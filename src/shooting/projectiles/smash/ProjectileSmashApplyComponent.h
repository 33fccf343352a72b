#pragma once

#include "engine/base/Event.h"
#include "shooting/projectiles/ProjectileComponent.h"

namespace Inkvale {

class CollidableObject;

/// Tells the game that its projectile has broken, and throws it off.
class ProjectileSmashApplyComponent final : public ProjectileComponent {
public:
    void Initialize(Projectile* mainProjectileValue, WeaponType type) override;
    void Deinitialize() override;

    static inline Event<Projectile*> OnSmashProjectile;

private:
    void Projectile_OnShouldSmash(CollidableObject* collidableObject);
};

}  // namespace Inkvale
