#pragma once

#include <string>

#include "presentation/effects/HeldEffect.h"
#include "shooting/projectiles/ProjectileComponent.h"

namespace Inkvale {

/// Hangs an effect on its projectile from the shot to the end of the flight.
class ProjectileTrail : public ProjectileComponent {
public:
    void Initialize(Projectile* mainProjectileValue, WeaponType type) override;
    void Deinitialize() override;

protected:
    /// Empty for no trail.
    virtual std::string GetTrailFxKey() const = 0;

private:
    void Projectile_OnShouldShot();

    std::string trailName;
    HeldEffect effectHandler;
};

}  // namespace Inkvale
