#pragma once

#include "presentation/video/BaseRewardedVideoButton.h"

namespace Inkvale {

class Button;

/// The video button of the screens.
class RewardedVideoButton final : public BaseRewardedVideoButton {
public:
    void Fields(FieldVisitor& visit) override;

private:
    Event<>& ClickEvent() override;

    Ref<Button> button;
};

}  // namespace Inkvale
