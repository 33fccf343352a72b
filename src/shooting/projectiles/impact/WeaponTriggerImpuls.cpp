/*
 * Turns a trigger contact into a push on the touched prop. Initialize subscribes to the notifier,
 * the handler lets the subclass accept or refuse the prop through CanTakeCollision, and
 * Deinitialize ends the subscription. The strength comes from the weapon's settings through
 * ApplySettings.
 */
#include "shooting/projectiles/impact/WeaponTriggerImpuls.h"

#include "engine/physics/Collider2D.h"
#include "engine/text/Format.h"
#include "levels/collisions/CollisionNotifier.h"
#include "levels/physics/PreviousFrameRigidbody2D.h"
#include "objects/physical/PhysicalLevelObject.h"
#include "objects/physical/PhysicsCalculation.h"
#include "shooting/projectiles/Projectile.h"
#include "shooting/weapons/settings/IProjectileImpulsMagnitudeSetting.h"
#include "shooting/weapons/settings/WeaponSettings.h"

namespace Inkvale {

WeaponTriggerImpuls::WeaponTriggerImpuls(CollisionNotifier* collisionNotifier) : collisionNotifier(collisionNotifier) {}

void WeaponTriggerImpuls::Initialize(Projectile* mainProjectileValue, WeaponType type) {
    ProjectileSettingsComponent::Initialize(mainProjectileValue, type);
    // Subscribed after the base has been given the projectile, because the handler reads
    // mainProjectile.
    collisionNotifier->OnCustomTriggerEnter2D.Add(this, &WeaponTriggerImpuls::CollisionNotifier_OnCustomTriggerEnter2D);
}

void WeaponTriggerImpuls::Deinitialize() {
    // Without this the notifier would still hold a handler of a component that has been shut down.
    collisionNotifier->OnCustomTriggerEnter2D.RemoveAll(this);
    ProjectileSettingsComponent::Deinitialize();
}

void WeaponTriggerImpuls::ApplySettings(WeaponSettings* settings) {
    // Settings that lack this interface leave the last magnitude in place, which is 0 at first.
    if (const auto* impulse = settings->As<IProjectileImpulsMagnitudeSetting>())
        impulsMagnitude = impulse->ImpulsMagnitude();
}

void WeaponTriggerImpuls::CollisionNotifier_OnCustomTriggerEnter2D(SceneObject*, Collider2D* other) {
    const auto prop = other->GetComponent<PhysicalLevelObject>();
    // The null test comes first, since CanTakeCollision takes a reference.
    if (!prop || !CanTakeCollision(*prop)) return;

    const Vector2 impulse = PhysicsCalculation::GetCollisionImpulsForObject(mainProjectile, impulsMagnitude);
    // The push is applied at the position that PreviousFrameRigidbody2D gives, not at a point
    // taken from the contact.
    prop->AddImpuls(mainProjectile->PreviousFrameRigidbody2D()->Position(), impulse);
    // The text is formatted only when someone listens.
    if (OnShouldLog.HasHandlers())
        OnShouldLog.Raise(Format("Projectile hit {0}. Impuls to add {1}", prop->Name(), glm::length(impulse)));
}

}  // namespace Inkvale
