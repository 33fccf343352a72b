#pragma once

#include "presentation/video/BaseRewardedVideoButton.h"

namespace Inkvale {

class IngameTouchMonitor;

/// A video button in the level's world; it acts when the finger lifts.
class RewardedVideoButtonIngame final : public BaseRewardedVideoButton {
public:
    void Fields(FieldVisitor& visit) override;

    const Ref<IngameTouchMonitor>& GetButton() const { return button; }

private:
    Event<>& ClickEvent() override;

    Ref<IngameTouchMonitor> button;
};

}  // namespace Inkvale
