/*
 * Answers the projectile's laser destruction request in one of two ways: effect and destruction at
 * once, or a colour animation with destruction after a delay. Delay and animation come from the
 * weapon's settings through ApplySettings. The subscription is dropped at the first request and
 * made anew by the next Initialize, so one flight burns at most once.
 */
#include "shooting/projectiles/destroy/ProjectileLaserHitComponent.h"

#include "core/keys/EffectKeys.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/scheduling/Scheduler.h"
#include "shooting/projectiles/Projectile.h"
#include "shooting/projectiles/ProjectileEffects.h"
#include "shooting/weapons/settings/IProjectileLaserDelayDestroy.h"
#include "shooting/weapons/settings/WeaponSettings.h"

namespace Inkvale {

ProjectileLaserHitComponent::ProjectileLaserHitComponent(SpriteRenderer* mainRenderer) : mainRenderer(mainRenderer) {}

void ProjectileLaserHitComponent::Initialize(Projectile* mainProjectileValue, WeaponType type) {
    ProjectileSettingsComponent::Initialize(mainProjectileValue, type);
    // An earlier burn may have left the renderer tinted, so each flight starts from white.
    mainRenderer->color = Color::White();
    mainProjectile->OnShouldLaserDestroy.Add(this, &ProjectileLaserHitComponent::Projectile_OnShouldLaserDestroy);
}

void ProjectileLaserHitComponent::Deinitialize() {
    // Cancels the pending destruction and the colour tween, which would otherwise act on a
    // projectile whose flight has ended.
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    Tweens::Kill(this);
    mainProjectile->OnShouldLaserDestroy.RemoveAll(this);
    ProjectileSettingsComponent::Deinitialize();
}

void ProjectileLaserHitComponent::ApplySettings(WeaponSettings* settings) {
    const auto* laser = dynamic_cast<const IProjectileLaserDelayDestroy*>(settings);
    // Without the interface, a warning is logged and destroyDelay and colorAnimation keep their
    // previous values, which for the delay is zero at first.
    if (laser == nullptr) {
        CustomDebug::LogWarning(
            "Trying use incorrect component for settings without IProjectileLaserDelayDestroy implementation");
        return;
    }
    destroyDelay = laser->LaserDestroyDelay();
    colorAnimation = laser->LaserDestroyColorAnimation();
}

void ProjectileLaserHitComponent::Projectile_OnShouldLaserDestroy(bool isImmediately) {
    // Dropped before anything else, so that a second request cannot start another animation or a
    // second destruction.
    mainProjectile->OnShouldLaserDestroy.RemoveAll(this);
    if (isImmediately) {
        PlayDestroyedEffect();
        mainProjectile->Destroy();
        return;
    }
    // Effect and destruction run on separate clocks. If the animation takes 0.3 and destroyDelay
    // is 0.5, the effect plays at 0.3 and the projectile goes at 0.5.
    colorAnimation.Play({this, [this](Color color) { mainRenderer->color = color; }}, this,
                        {this, &ProjectileLaserHitComponent::PlayDestroyedEffect});
    Scheduler::Instance()->CallMethodWithDelay(
        this, [this] { mainProjectile->Destroy(); }, destroyDelay);
}

void ProjectileLaserHitComponent::PlayDestroyedEffect() {
    ProjectileEffects::PlayOn(EffectKeys::FxProjectileLaserDestroyed, *mainProjectile);
}

}  // namespace Inkvale
