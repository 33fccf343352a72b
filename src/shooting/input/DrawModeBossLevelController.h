#pragma once

#include "shooting/input/DrawModeLevelController.h"

namespace Inkvale {

/// Before a stroke in a boss level, rebuilds nothing: what was broken stays broken.
class DrawModeBossLevelController final : public DrawModeLevelController {
public:
    using DrawModeLevelController::DrawModeLevelController;

private:
    bool IsFor(const LevelContext& context) const override;
    void ShootersInputLevelController_OnStartDraw() override;
};

}  // namespace Inkvale
