/*
 * Hears contacts through a relay and asks the subclass for a resting place. If there is one, it
 * freezes the body, plays the feedback and stops the path, and only then moves the projectile and
 * raises OnProjectileStay.
 */
#include "shooting/projectiles/stay/ProjectileStayComponent.h"

#include "core/vibration/VibrationManager.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Transform.h"
#include "levels/collisions/CollidableObject.h"
#include "presentation/sound/SoundManager.h"
#include "shooting/projectiles/Projectile.h"
#include "shooting/projectiles/ProjectileEffects.h"
#include "shooting/weapons/settings/SniperSettings.h"

namespace Inkvale {

void ProjectileStayComponent::Initialize(Projectile* mainProjectileValue, WeaponType type) {
    ProjectileSettingsComponent::Initialize(mainProjectileValue, type);
    projectileCollisionNotifier.Listen(this, &ProjectileStayComponent::Relay_OnTriggerEnter);
}

void ProjectileStayComponent::Deinitialize() {
    projectileCollisionNotifier.Stop(this);
    ProjectileSettingsComponent::Deinitialize();
}

void ProjectileStayComponent::ApplySettings(WeaponSettings* settings) {
    // With settings of another kind offset keeps its value, 0 by default.
    if (const auto* sniperSettings = dynamic_cast<const SniperSettings*>(settings))
        offset = sniperSettings->additionalOffsetForMonolithEnter;
}

void ProjectileStayComponent::Relay_OnTriggerEnter(CollidableObject* collidable) {
    // A contact may arrive after another component has ended the flight.
    if (IsFlightOver()) return;
    const std::optional<Vector3> stayPosition = CanStayProjectileOnCollision(collidable);
    if (!stayPosition) return;

    // Physics goes off first, so that it can't move the body away from the place set below.
    mainProjectile->MainRigidbody2D()->SetSimulated(false);
    ProjectileEffects::PlayOn(FxKeyOnStop(), *mainProjectile);
    SoundManager::Instance()->PlaySound(SfxKeyOnStop());
    VibrationManager::Play(IngameVibrationType::Ricochet);
    mainProjectile->StopTrajectoryPath();
    // Stopping the path may end the flight, and then there is nothing left to place or report.
    if (IsFlightOver()) return;
    mainProjectile->transform->SetPosition(*stayPosition);
    OnProjectileStay.Raise(mainProjectile);
}

}  // namespace Inkvale
