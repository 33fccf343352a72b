#pragma once

#include "shooting/projectiles/ProjectileComponent.h"

namespace Inkvale {

class CollidableObject;

/// Shakes the camera at the first smash of a flight whose kind has a shake.
class ProjectileSmashShakeComponent final : public ProjectileComponent {
public:
    void Initialize(Projectile* mainProjectileValue, WeaponType type) override;
    void Deinitialize() override;

private:
    void Projectile_OnShouldSmash(CollidableObject* collidableObject);
};

}  // namespace Inkvale
