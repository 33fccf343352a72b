/*
 * Declares the handlers that turn a limb's contact with a monolith, another figure, a prop or a
 * projectile into damage, next to the private steps that show this damage on the limb. The
 * overrides are private, so the base classes reach them through virtual calls.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Routine.h"
#include "targets/limbs/LimbsDamageHandler.h"

namespace Inkvale {

class LevelTarget;
class LevelTargetLimb;
class LevelTargetLimbPart;
class PhysicalLevelObject;

/// The damage handler of a figure: it also stains, chops off or explodes the limb that was struck.
class LimbsVisualDamageLevelTargetComponent : public LimbsDamageHandler {
public:
    // Static, so one event serves all figures: a listener has to tell from the limb whose contact
    // it was.
    static inline Event<LevelTargetLimb*, float> OnMonolithCollision;

    void Initialize(LevelTarget* target) override;
    void Enable() override;
    void Disable() override;

private:
    float HandleMonolithCollision(LevelTargetLimb* limb) override;
    float HandleAnotherLimbPartCollision(LevelTargetLimbPart* anotherPart, LevelTarget* anotherLevelTarget,
                                         LevelTargetLimb* limb) override;
    float HandlePhysicalLevelObjectCollision(PhysicalLevelObject* object, LevelTargetLimb* limb) override;
    std::optional<float> HandleProjectileCollision(Projectile* projectile, LevelTargetLimb* limb) override;
    void HandleLimbExplosion(LevelTargetLimb* limb, float damage) override;

    void VisualizeDamage(float damage, LevelTargetLimb* limb);
    void ChopOffLimb(LevelTargetLimb* limb);
    void ChopOffAllLimbs(float chopOffDamage, std::string_view limbRootBoneName);
    // Both strings are taken by value, so the routine holds its own copies and doesn't depend on
    // what becomes of the caller's strings while it waits.
    Routine ExplodeLimbRoutine(std::string rootBoneName, std::string effectKey);
    void ExplodeApply_OnShouldChopOffLimb(LevelTarget* target, float damage, std::string_view boneName);

    std::vector<RoutineHandle> explosionRoutines;
};

}  // namespace Inkvale
