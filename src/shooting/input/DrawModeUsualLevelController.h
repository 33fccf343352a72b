#pragma once

#include "shooting/input/DrawModeLevelController.h"

namespace Inkvale {

/// Before a stroke in an ordinary level, builds everything anew but the shooters.
class DrawModeUsualLevelController final : public DrawModeLevelController {
public:
    using DrawModeLevelController::DrawModeLevelController;

private:
    bool IsFor(const LevelContext& context) const override;
    void ShootersInputLevelController_OnStartDraw() override;
    void RebuildObjects();
};

}  // namespace Inkvale
