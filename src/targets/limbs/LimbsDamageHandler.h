#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "levels/perfects/PerfectType.h"
#include "targets/limbs/ProjectileHitHandler.h"

namespace Inkvale {

class LevelTarget;
class LevelTargetLimb;
class LevelTargetLimbPart;
class PhysicalLevelObject;
class Spikes;

/// Works out the damage of each kind of contact, kills the figure when it is enough, and offers perfects.
class LimbsDamageHandler : public ProjectileHitHandler {
public:
    void Enable() override;
    void Disable() override;

protected:
    void HandleSpikesCollision(Spikes* spikes, LevelTargetLimb* limb) override;
    void HandleLiquidCollision(LevelTargetLimb* limb) override;
    float HandleMonolithCollision(LevelTargetLimb* limb) override;
    float HandleAnotherLimbPartCollision(LevelTargetLimbPart* anotherPart, LevelTarget* anotherLevelTarget,
                                         LevelTargetLimb* limb) override;
    float HandlePhysicalLevelObjectCollision(PhysicalLevelObject* object, LevelTargetLimb* limb) override;
    std::optional<float> HandleProjectileCollision(Projectile* projectile, LevelTargetLimb* limb) override;
    /// Kills whatever the damage.
    virtual void HandleLimbExplosion(LevelTargetLimb* limb, float damage);

private:
    void ApplyDamage(float damage);
    /// Whether the blow was worth a perfect, counted or not.
    bool SendPerfectReceiveEvent(const LevelTargetLimb* limb, float damage, PerfectType type, Vector3 position);
    void OfferBlow(const LevelTargetLimb* limb, float damage, PerfectType type);

    bool wasLiquidPerfectSent = false;
};

}  // namespace Inkvale
