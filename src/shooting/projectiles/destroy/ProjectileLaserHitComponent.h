#pragma once

#include "core/animation/ValueAnimation.h"
#include "shooting/projectiles/ProjectileSettingsComponent.h"

namespace Inkvale {

class SpriteRenderer;

/// Burns its projectile away at the first request of a flight: at once, or fading while it flies on.
class ProjectileLaserHitComponent final : public ProjectileSettingsComponent {
public:
    explicit ProjectileLaserHitComponent(SpriteRenderer* mainRenderer);

    void Initialize(Projectile* mainProjectileValue, WeaponType type) override;
    void Deinitialize() override;

private:
    void ApplySettings(WeaponSettings* settings) override;
    void Projectile_OnShouldLaserDestroy(bool isImmediately);
    void PlayDestroyedEffect();

    Ref<SpriteRenderer> mainRenderer;
    ColorAnimation colorAnimation;
    float destroyDelay = 0;
};

}  // namespace Inkvale
