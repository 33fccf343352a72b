#pragma once

#include "ui/menu/main/MenuQueuePopup.h"

namespace Inkvale {

/// A step of the main menu's queue that shows again the rate-us popup's gift that a rating earned and its button has
/// not paid, as a game closed or killed in between left it. The popup opens on its gift, and its button pays it.
class RateUsGiftPropose final : public MenuQueuePopup {
public:
    void StartSequenceElementExecution(ProposeSequence* sequence) override;

private:
    bool HasAnythingToShow() const override;
};

}  // namespace Inkvale
