/*
 * Completes the ray settings with a speed and a projectile type; having no ballistic base, it
 * offers no mass or collider radius through As.
 */
#pragma once

#include "shooting/weapons/settings/RayWeaponSettings.h"

namespace Inkvale {

/// The settings of the portal gun.
class BoltreachPortalgunSettings final : public RayWeaponSettings {
public:
    void Fields(FieldVisitor& visit) override;

    ProjectileType GetProjectileType() const override { return ProjectileType::BoltreachPortalgun; }
    float Speed() const override { return projectileSpeed; }

    float projectileSpeed = 0;
};

}  // namespace Inkvale
