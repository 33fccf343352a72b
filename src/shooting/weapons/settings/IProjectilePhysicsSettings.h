#pragma once

namespace Inkvale {

/// Weapon settings that give a projectile's body its weight.
class IProjectilePhysicsSettings {
public:
    virtual ~IProjectilePhysicsSettings() = default;
    virtual float Mass() const = 0;
    virtual float GravityScale() const = 0;
};

}  // namespace Inkvale
