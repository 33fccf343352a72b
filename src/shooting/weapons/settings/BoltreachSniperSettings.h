/*
 * Adds a surface material and a solid collider to the single projectile settings. Readers reach
 * both through their interfaces, beside the trigger, mass and speed that the base classes already
 * offer.
 */
#pragma once

#include "shooting/weapons/settings/IProjectilePhysicsColliderRadiusSettings.h"
#include "shooting/weapons/settings/IProjectilePhysicsMaterialSettings.h"
#include "shooting/weapons/settings/SingleProjectileSettings.h"

namespace Inkvale {

/// The settings of the rifle, whose bullet rebounds.
class BoltreachSniperSettings final : public SingleProjectileSettings,
                                      public IProjectilePhysicsMaterialSettings,
                                      public IProjectilePhysicsColliderRadiusSettings {
public:
    void Fields(FieldVisitor& visit) override;

    ProjectileType GetProjectileType() const override { return ProjectileType::BoltreachSniperBullet; }
    float Friction() const override { return friction; }
    float Bounciness() const override { return bonciness; }
    // The trigger radius comes from the same field, so changing colliderRadius resizes both.
    float PhysicsColliderRadius() const override { return colliderRadius; }

    float friction = 0;
    float bonciness = 0;
};

}  // namespace Inkvale
