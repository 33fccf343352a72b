/*
 * Takes the delay from sniper settings and, when the projectile is fired, schedules its
 * destruction through the shared scheduler. The countdown thus starts at the shot rather than at
 * Initialize, and Deinitialize cancels it.
 */
#include "shooting/projectiles/flight/ProjectileDestroyAfterShotComponent.h"

#include "engine/base/TypeName.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/scheduling/Scheduler.h"
#include "shooting/projectiles/Projectile.h"
#include "shooting/weapons/settings/SniperSettings.h"

namespace Inkvale {

void ProjectileDestroyAfterShotComponent::Initialize(Projectile* mainProjectileValue, WeaponType type) {
    ProjectileSettingsComponent::Initialize(mainProjectileValue, type);
    mainProjectile->OnShouldShot.Add(this, &ProjectileDestroyAfterShotComponent::Projectile_OnShouldShot);
}

void ProjectileDestroyAfterShotComponent::Deinitialize() {
    // The pending callback captures this and reaches through mainProjectile, so it has to be
    // cancelled before the component lets go of its projectile.
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    mainProjectile->OnShouldShot.RemoveAll(this);
    ProjectileSettingsComponent::Deinitialize();
}

void ProjectileDestroyAfterShotComponent::ApplySettings(WeaponSettings* settings) {
    if (const auto* sniperSettings = dynamic_cast<const SniperSettings*>(settings)) {
        delay = sniperSettings->lifeTime;
    } else {
        // Other settings, or null, are only logged; delay then keeps its value, 0 unless set
        // earlier.
        CustomDebug::LogFormat("Apply logic for settings {0} not implemented in {1}!",
                               settings != nullptr ? settings->Name() : "(none)", TypeName(typeid(*this)));
    }
}

void ProjectileDestroyAfterShotComponent::Projectile_OnShouldShot() {
    Scheduler::Instance()->CallMethodWithDelay(
        this, [this] { mainProjectile->Destroy(); }, delay);
}

}  // namespace Inkvale
