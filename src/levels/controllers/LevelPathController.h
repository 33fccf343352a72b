#pragma once

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "levels/controllers/SwitchableLevelController.h"

namespace Inkvale {

class LevelTargetController;
class Shooter;

/// The ink allowance: limits how far all shooters together may draw. It is off unless the A/B data turns it on.
class LevelPathController final : public SwitchableLevelController {
public:
    explicit LevelPathController(LevelTargetController* targetController);

    bool IsControllerEnabled() const override;
    /// Whether the other shooters have left any ink.
    bool CanShooterDraw(const Shooter* shooter) const;
    bool IsPathDistanceLimit() const { return maxPathDistance <= currentPathDistance; }

    /// The share of the allowance that is drawn, from 0 to 1.
    Event<float> OnPathChanged;

private:
    void CustomInitialize() override;
    void CustomDeinitialize() override;
    float DrawnDistance(const Shooter* except) const;
    void ShootersInput_OnDraw();

    Ref<LevelTargetController> targetController;
    float maxPathDistance = 0;
    float currentPathDistance = 0;
};

}  // namespace Inkvale
