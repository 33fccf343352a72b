#pragma once

#include <string>
#include <vector>

#include "levels/collisions/CollidableObjectType.h"
#include "shooting/projectiles/ProjectileCollisionComponent.h"

namespace Inkvale {

enum class PhysicalLevelObjectType;

/// Destroys its projectile on the listed contacts, with an effect and sounds that are chosen when the flight begins.
class ProjectileDestroyOnCollisionComponent : public ProjectileCollisionComponent {
public:
    /// A prop counts only if its material is listed as well.
    ProjectileDestroyOnCollisionComponent(std::vector<CollidableObjectType> typesThatDestroyProjectile,
                                          std::vector<PhysicalLevelObjectType> physicalLevelObjectTypes,
                                          CollisionNotifier* projectileCollisionNotifier);

    void Initialize(Projectile* mainProjectileValue, WeaponType type) override;

protected:
    virtual std::string EffectKeyOnDestroy() const = 0;
    virtual std::vector<std::string> SoundsEffectKeyOnDestroy() const = 0;

private:
    void OnTriggerEnter(CollidableObject* collidableObject) override;
    bool IsDestroyedBy(const CollidableObject& collidableObject) const;

    std::vector<CollidableObjectType> typesThatDestroyProjectile;
    std::vector<PhysicalLevelObjectType> physicalLevelObjectTypes;
    std::string effectKeyOnDestroy;
    std::vector<std::string> soundsEffectKeyOnDestroy;
};

}  // namespace Inkvale
