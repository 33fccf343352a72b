/*
 * Declares a component that listens to one collision notifier and passes matching hits on through
 * a static event.
 */
#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "levels/collisions/CollidableObjectType.h"
#include "shooting/projectiles/ProjectileComponent.h"

namespace Inkvale {

class CollisionNotifier;
class SceneObject;
struct Collision2D;

/// Shows and announces a bullet's ricochets off the listed kinds.
class ProjectileReboundComponent final : public ProjectileComponent {
public:
    ProjectileReboundComponent(CollisionNotifier* collisionNotifier, std::vector<CollidableObjectType> typesToRebound);

    void Initialize(Projectile* mainProjectileValue, WeaponType type) override;
    void Deinitialize() override;

    // Static, so one subscription hears the ricochets of every projectile; the argument tells
    // which one bounced.
    static inline Event<Projectile*> OnRebound;

private:
    void CollisionNotifier_OnCustomCollisionEnter2D(SceneObject* reference, const Collision2D& collision);

    Ref<CollisionNotifier> collisionNotifier;
    // Kinds that count as a ricochet; the handler ignores hits on others.
    std::vector<CollidableObjectType> typesToRebound;
};

}  // namespace Inkvale
