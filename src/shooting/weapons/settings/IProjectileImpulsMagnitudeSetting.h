#pragma once

namespace Inkvale {

/// Weapon settings that say how hard a projectile pushes what it hits.
class IProjectileImpulsMagnitudeSetting {
public:
    virtual ~IProjectileImpulsMagnitudeSetting() = default;
    virtual float ImpulsMagnitude() const = 0;
};

}  // namespace Inkvale
