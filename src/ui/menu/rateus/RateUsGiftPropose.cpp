#include "ui/menu/rateus/RateUsGiftPropose.h"

#include "core/services/GameServices.h"
#include "gameflow/proposal/rateus/IRateUsService.h"
#include "presentation/screens/UiScreenManager.h"

namespace Inkvale {

void RateUsGiftPropose::StartSequenceElementExecution(ProposeSequence*) {
    // Without its popup the queue goes on, and the gift waits for the next menu.
    if (!Ui::UiScreenManager::Instance()->ForceShowScreen(ScreenType::RateUsFeedbackScreen, nullptr,
                                                          {this, &RateUsGiftPropose::Complete}))
        Complete();
}

bool RateUsGiftPropose::HasAnythingToShow() const {
    const IRateUsService& rateUs = *GameServices::Instance()->RateUsService();
    return rateUs.IsRewardHeld() && rateUs.IsRewardAvailable();
}

}  // namespace Inkvale
