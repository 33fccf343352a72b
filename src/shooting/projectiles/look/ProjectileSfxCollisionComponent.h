#pragma once

#include <vector>

#include "levels/collisions/CollidableObjectType.h"
#include "shooting/projectiles/ProjectileCollisionComponent.h"

namespace Inkvale {

/// The sounds of a projectile's solid contacts: a ricochet off the listed kinds, and the weapon skin's on a figure.
class ProjectileSfxCollisionComponent final : public ProjectileCollisionComponent {
public:
    ProjectileSfxCollisionComponent(CollisionNotifier* collisionNotifier,
                                    std::vector<CollidableObjectType> typesToRebound)
        : ProjectileCollisionComponent(collisionNotifier), typesToRebound(std::move(typesToRebound)) {}

private:
    void OnCollisionEnter(CollidableObject* collidableObject) override;

    std::vector<CollidableObjectType> typesToRebound;
};

}  // namespace Inkvale
