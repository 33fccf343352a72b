#pragma once

#include <vector>

#include "shooting/projectiles/ProjectileComponent.h"

namespace Inkvale {

class Collider2D;

/// Keeps some of the projectile's colliders off until a while after the shot.
class ProjectileDisableCollidersAfterShotComponent final : public ProjectileComponent {
public:
    ProjectileDisableCollidersAfterShotComponent(std::vector<Ref<Collider2D>> collidersToDisable, float delay)
        : collidersToDisable(std::move(collidersToDisable)), delay(delay) {}

    void Initialize(Projectile* mainProjectileValue, WeaponType type) override;
    void Deinitialize() override;

private:
    void Projectile_OnShouldShot();
    void SetCollidersEnabled(bool value);

    std::vector<Ref<Collider2D>> collidersToDisable;
    float delay;
};

}  // namespace Inkvale
