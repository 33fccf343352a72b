#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "levels/collisions/CollidableObjectType.h"
#include "shooting/projectiles/ProjectileCollisionComponent.h"

namespace Inkvale {

class LevelTarget;

/// Sets a rocket off, once: on a listed kind, on a figure that still stands, or on a projectile paired with it by
/// colour.
class ProjectileExplodeOnCollisionComponent final : public ProjectileCollisionComponent {
public:
    ProjectileExplodeOnCollisionComponent(std::vector<CollidableObjectType> collisionTypes,
                                          CollisionNotifier* projectileCollisionNotifier);

    static inline Event<Projectile*, CollidableObject*> OnShouldExplode;

private:
    void OnTriggerEnter(CollidableObject* collidableObject) override;
    bool GoesOffOn(CollidableObject* collidableObject) const;
    /// False, with an error in the log, for a figure without a torso.
    bool MoveOntoTorso(const LevelTarget& target);

    std::vector<CollidableObjectType> collisionTypes;
};

}  // namespace Inkvale
