#pragma once

namespace Inkvale {

/// Weapon settings that say how a projectile rebounds.
class IProjectilePhysicsMaterialSettings {
public:
    virtual ~IProjectilePhysicsMaterialSettings() = default;
    virtual float Friction() const = 0;
    virtual float Bounciness() const = 0;
};

}  // namespace Inkvale
