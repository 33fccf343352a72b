#pragma once

namespace Inkvale {

/// Weapon settings that give a projectile its speed, in units a second.
class IProjectileSpeedSettings {
public:
    virtual ~IProjectileSpeedSettings() = default;
    virtual float Speed() const = 0;
};

}  // namespace Inkvale
