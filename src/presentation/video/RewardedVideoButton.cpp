/*
 * Feeds the base class the `OnClick` of a UI button, which must be set before listening starts.
 */
#include "presentation/video/RewardedVideoButton.h"

#include "engine/base/Fields.h"
#include "engine/ui/controls/Button.h"

namespace Inkvale {

void RewardedVideoButton::Fields(FieldVisitor& visit) {
    BaseRewardedVideoButton::Fields(visit);
    visit("button", button);
}

Event<>& RewardedVideoButton::ClickEvent() {
    return button->OnClick;
}

}  // namespace Inkvale
