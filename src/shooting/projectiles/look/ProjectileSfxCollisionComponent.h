#pragma once

#include <optional>
#include <vector>

#include "levels/collisions/CollidableObjectType.h"
#include "shooting/projectiles/ProjectileCollisionComponent.h"

namespace Inkvale {

class LevelTarget;

/// The sounds of a projectile's contacts: a ricochet off the listed kinds where its solid collider strikes, and the
/// weapon skin's once on each figure other than a shooter that it meets.
class ProjectileSfxCollisionComponent final : public ProjectileCollisionComponent {
public:
    /// Figures are heard through `hitNotifier` when there is one: a solid collider passes through figures, so that
    /// it never strikes one, and only the trigger meets them.
    ProjectileSfxCollisionComponent(CollisionNotifier* collisionNotifier,
                                    std::vector<CollidableObjectType> typesToRebound,
                                    CollisionNotifier* hitNotifier = nullptr)
        : ProjectileCollisionComponent(collisionNotifier),
          typesToRebound(std::move(typesToRebound)),
          hitNotifier(hitNotifier ? std::optional(ProjectileRelay(hitNotifier)) : std::nullopt) {}

    void Initialize(Projectile* mainProjectileValue, WeaponType type) override;
    void Deinitialize() override;

private:
    void OnCollisionEnter(CollidableObject* collidableObject) override;
    void Hit_OnTriggerEnter(CollidableObject* collidableObject);
    void SoundHit(const LevelTarget* target);

    std::vector<CollidableObjectType> typesToRebound;
    std::optional<ProjectileRelay> hitNotifier;
    /// The figures heard in this flight: a figure's limbs meet the projectile one by one.
    std::vector<const LevelTarget*> heard;
};

}  // namespace Inkvale
