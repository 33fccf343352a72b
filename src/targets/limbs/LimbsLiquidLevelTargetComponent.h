#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "presentation/effects/HeldEffect.h"
#include "targets/limbs/LimbsCollisionHandler.h"

namespace Inkvale {

class CollidableObject;
class LevelTargetLimb;

/// Dissolves a figure that has touched a liquid, and a chopped-off limb that falls into one.
class LimbsLiquidLevelTargetComponent final : public LimbsCollisionHandler {
public:
    static inline Event<bool> OnShouldSetAcidSoundEnabled;

    void Enable() override;
    void Disable() override;

private:
    void HandleCollidableObjectCollision(CollidableObject* collidable, LevelTargetLimb* limb) override;
    void CorrodeTarget();
    void CorrodeLooseLimb(LevelTargetLimb* limb);
    /// Runs `end` when the corrosion's time is up.
    void StartCorrosion(Callback<> end);
    void DissolveTarget();
    void PlayCorroseEffect(LevelTargetLimb* limb);

    bool wasCorroseStarted = false;
    std::vector<HeldEffect> effectsHandlers;
};

}  // namespace Inkvale
