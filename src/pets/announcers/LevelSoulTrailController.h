#pragma once

#include <memory>
#include <vector>

#include "core/enums/ScreenType.h"
#include "engine/base/Event.h"
#include "engine/base/Object.h"
#include "levels/controllers/ILevelController.h"

namespace Inkvale {

class LevelTarget;
class SoulTrail;

/// Sends the soul of each killed enemy to the pet's button, and says when they arrive.
class LevelSoulTrailController final : public Object, public ILevelController {
public:
    void Initialize() override;
    void Deinitialize() override;

    /// Only while the in-level screen offers the button of a pet.
    void AddSoulTrail(LevelTarget* levelTarget);

    Event<> OnTrailMoveFinish;
    /// Follows the arrival that leaves no other in the air.
    Event<> OnAllTrailsMoveFinish;

private:
    void BehaviourLifecycle_OnUpdate();
    void Trail_OnMoveFinished();
    void Screen_OnScreenHide(ScreenType type);

    std::vector<std::shared_ptr<SoulTrail>> soulTrails;
};

}  // namespace Inkvale
