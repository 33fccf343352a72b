/*
 * Holds the physical values of a projectile once and offers them through several small interfaces,
 * so that a reader can ask for just the one it needs through As. The class stays abstract, because
 * GetProjectileType is left to the weapons below it.
 */
#pragma once

#include "shooting/weapons/settings/IProjectileImpulsMagnitudeSetting.h"
#include "shooting/weapons/settings/IProjectilePhysicsSettings.h"
#include "shooting/weapons/settings/IProjectileTriggerColliderRadiusSettings.h"
#include "shooting/weapons/settings/RayWeaponSettings.h"

namespace Inkvale {

/// The settings of a weapon whose projectiles have weight and hit things.
class BallisticWeaponSettings : public RayWeaponSettings,
                                public IProjectileImpulsMagnitudeSetting,
                                public IProjectilePhysicsSettings,
                                public IProjectileTriggerColliderRadiusSettings {
public:
    void Fields(FieldVisitor& visit) override;

    float Speed() const override { return speed; }
    float TriggerColliderRadius() const override { return colliderRadius; }
    float ImpulsMagnitude() const override { return projectileImpulsMagnitude; }
    float Mass() const override { return mass; }
    float GravityScale() const override { return gravityScale; }

    float colliderRadius = 0;
    float speed = 0;
    // No interface here carries this value, so a reader needs this class itself to get it.
    float lifeTime = 0;
    float mass = 0;
    float gravityScale = 0;
    float projectileImpulsMagnitude = 0;
};

}  // namespace Inkvale
