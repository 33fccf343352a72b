/*
 * Feeds the base class the touch monitor's `OnUp` as its click event; the monitor must be set
 * before listening starts.
 */
#include "presentation/video/RewardedVideoButtonIngame.h"

#include "core/input/IngameTouchMonitor.h"
#include "engine/base/Fields.h"

namespace Inkvale {

void RewardedVideoButtonIngame::Fields(FieldVisitor& visit) {
    BaseRewardedVideoButton::Fields(visit);
    visit("button", button);
}

Event<>& RewardedVideoButtonIngame::ClickEvent() {
    return button->OnUp;
}

}  // namespace Inkvale
