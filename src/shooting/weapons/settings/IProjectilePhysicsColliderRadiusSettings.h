#pragma once

namespace Inkvale {

/// Weapon settings that size a projectile's solid collider.
class IProjectilePhysicsColliderRadiusSettings {
public:
    virtual ~IProjectilePhysicsColliderRadiusSettings() = default;
    virtual float PhysicsColliderRadius() const = 0;
};

}  // namespace Inkvale
