#pragma once

#include "shooting/weapons/settings/BallisticWeaponSettings.h"
#include "shooting/weapons/settings/IProjectilePhysicsColliderRadiusSettings.h"

namespace Inkvale {

/// The settings of the shotgun.
class BoltreachShotgunSettings final : public BallisticWeaponSettings, public IProjectilePhysicsColliderRadiusSettings {
public:
    void Fields(FieldVisitor& visit) override;

    ProjectileType GetProjectileType() const override { return ProjectileType::BoltreachShotgunBullet; }
    float PhysicsColliderRadius() const override { return colliderRadius; }

    int projectilesCountPerShot = 0;
    /// The pellets start side by side within this width.
    float spawnWidth = 0;
    float maxImpulsPerShot = 0;
};

}  // namespace Inkvale
