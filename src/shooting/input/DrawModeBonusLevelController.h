#pragma once

#include "shooting/input/DrawModeLevelController.h"

namespace Inkvale {

/// Before a stroke in a bonus level, only takes the arrows away.
class DrawModeBonusLevelController final : public DrawModeLevelController {
public:
    using DrawModeLevelController::DrawModeLevelController;

private:
    bool IsFor(const LevelContext& context) const override;
    void ShootersInputLevelController_OnStartDraw() override;
};

}  // namespace Inkvale
