#pragma once

#include <optional>
#include <vector>

#include "targets/limbs/LimbsCollisionHandler.h"

namespace Inkvale {

class CollidableObject;
class LevelTarget;
class LevelTargetLimb;
class LevelTargetLimbPart;
class LiquidLevelObject;
class PhysicalLevelObject;
class Projectile;
class Spikes;

/// Routes each contact of a limb by its kind, and lets each projectile hurt the figure once. A handler returns the
/// damage of its contact.
class ProjectileHitHandler : public LimbsCollisionHandler {
public:
    void Initialize(LevelTarget* target) override;
    void Enable() override;
    void Disable() override;

protected:
    void HandleCollidableObjectCollision(CollidableObject* collidable, LevelTargetLimb* limb) override;

    virtual void HandleSpikesCollision(Spikes* spikes, LevelTargetLimb* limb) = 0;
    virtual void HandleLiquidCollision(LevelTargetLimb* limb) = 0;
    virtual float HandleMonolithCollision(LevelTargetLimb* limb) = 0;
    virtual float HandleAnotherLimbPartCollision(LevelTargetLimbPart* anotherPart, LevelTarget* anotherLevelTarget,
                                                 LevelTargetLimb* limb) = 0;
    virtual float HandlePhysicalLevelObjectCollision(PhysicalLevelObject* object, LevelTargetLimb* limb) = 0;
    /// Empty when the projectile is refused.
    virtual std::optional<float> HandleProjectileCollision(Projectile* projectile, LevelTargetLimb* limb);
    virtual bool IsColorMatch(Projectile* projectile) const;

private:
    /// A stage change pools projectiles without a notice, so one is known by its flight.
    struct Hit {
        Ref<Projectile> projectile;
        unsigned flightNumber = 0;
    };

    /// False when the collidable's owner is not what its kind says.
    bool Route(CollidableObject* collidable, LevelTargetLimb* limb);
    void RemoveHittedProjectile(Projectile* projectile);

    std::vector<Hit> hittedProjectiles;
};

}  // namespace Inkvale
