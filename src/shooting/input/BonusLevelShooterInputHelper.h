#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "levels/controllers/ILevelController.h"

namespace Inkvale {

class BonusLevelController;
class Shooter;

/// The rule of a bonus level: one stroke each time the crates slow down.
class BonusLevelShooterInputHelper final : public Object, public ILevelController {
public:
    explicit BonusLevelShooterInputHelper(BonusLevelController* bonusLevelController)
        : bonusLevelController(bonusLevelController) {}

    void Initialize() override;
    void Deinitialize() override;

    bool IsAimingAvailable() const { return !isComponentEnabled || canAim; }

private:
    void BonusLevel_OnDecelerationBegin() { canAim = true; }
    void BonusLevel_OnStageEnded() { canAim = false; }
    void ShooterInput_OnDrawingCanceled() { wasCanceled = true; }
    void ShootersInput_OnDrawFinish(Shooter* shooter, bool success, Vector2 position);

    /// Lives as long as the game's services do.
    BonusLevelController* bonusLevelController;
    bool canAim = false;
    bool wasCanceled = false;
    bool isComponentEnabled = false;
};

}  // namespace Inkvale
