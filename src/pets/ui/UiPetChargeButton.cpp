/*
 * Forwards setup and teardown to the inherited rewarded video button and keeps no state of its
 * own.
 */
#include "pets/ui/UiPetChargeButton.h"

#include "presentation/video/BaseRewardedVideoButton.h"

namespace Inkvale {

void UiPetChargeButton::InitializeButtons() {
    rewardedVideoButton->InitializeButtons();
}

void UiPetChargeButton::DeinitializeButtons() {
    rewardedVideoButton->DeinitializeButtons();
}

}  // namespace Inkvale
