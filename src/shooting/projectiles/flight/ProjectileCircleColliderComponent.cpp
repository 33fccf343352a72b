/*
 * Sizes one circle collider from the weapon's settings, picking the settings interface by whether
 * the collider is a trigger; settings without that interface leave the radius as it was.
 */
#include "shooting/projectiles/flight/ProjectileCircleColliderComponent.h"

#include "engine/physics/CircleCollider2D.h"
#include "shooting/weapons/settings/IProjectilePhysicsColliderRadiusSettings.h"
#include "shooting/weapons/settings/IProjectileTriggerColliderRadiusSettings.h"
#include "shooting/weapons/settings/WeaponSettings.h"

namespace Inkvale {

ProjectileCircleColliderComponent::ProjectileCircleColliderComponent(CircleCollider2D* circleCollider2D)
    : circleCollider2D(circleCollider2D) {}

void ProjectileCircleColliderComponent::ApplySettings(WeaponSettings* settings) {
    // The choice hangs on the collider alone: a trigger whose settings offer only the solid radius
    // keeps its own radius and does not take the solid one.
    if (circleCollider2D->IsTrigger()) {
        if (const auto* trigger = settings->As<IProjectileTriggerColliderRadiusSettings>())
            circleCollider2D->SetRadius(trigger->TriggerColliderRadius());
    } else if (const auto* solid = settings->As<IProjectilePhysicsColliderRadiusSettings>()) {
        circleCollider2D->SetRadius(solid->PhysicsColliderRadius());
    }
}

}  // namespace Inkvale
