#pragma once

#include "engine/base/Event.h"
#include "targets/LevelTargetComponent.h"

namespace Inkvale {

class LevelTarget;

/// Burns a figure away under a laser. A boss with stages left only takes a hit.
class LimbsLaserLevelTargetComponent final : public LevelTargetComponent {
public:
    static inline Event<bool> OnShouldSetLaserSoundEnabled;

    void Enable() override;
    void Disable() override;

private:
    /// With `shouldDestroyAllLimbs`, chopped-off limbs burn too.
    void StartLaserDestroy(bool shouldDestroyAllLimbs);
    void FinishBurn();
    void Stage_OnShouldChangeStage(int, LevelTarget* target);
    void LaserOnExplode_OnShouldStartLaserDestroy(LevelTarget* target, float delay);

    bool wasDestroyStarted = false;
    bool allowBossHits = true;
};

}  // namespace Inkvale
