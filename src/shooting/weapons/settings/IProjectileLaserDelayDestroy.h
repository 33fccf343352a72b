#pragma once

namespace Inkvale {

struct ColorAnimation;

/// Weapon settings that say how a projectile burns away in a laser.
class IProjectileLaserDelayDestroy {
public:
    virtual ~IProjectileLaserDelayDestroy() = default;
    virtual float LaserDestroyDelay() const = 0;
    virtual const ColorAnimation& LaserDestroyColorAnimation() const = 0;
};

}  // namespace Inkvale
