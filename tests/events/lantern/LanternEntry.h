#pragma once

#include "gameflow/proposal/widgets/UiLiveOpsPropose.h"

namespace Inkvale {

/// The lantern's entry in the main menu: its card, and under it the time left or until the next period. A press
/// while the event runs opens its screen.
class LanternEntry final : public UiLiveOpsPropose {
protected:
    Inkvale::LiveOpsProposeController* LiveOpsProposeController() const override;
    bool ShouldDestroyTutorialCanvasAfterClick() const override { return false; }
    void OnClickOpenButton(bool isForcePropose) override;
};

}  // namespace Inkvale
