#include "ads/LifecycleAdController.h"

#include "core/input/TouchManager.h"
#include "core/startup/ApplicationManager.h"
#include "foundation/ads/manager/AdvertisingManager.h"
#include "gameflow/proposal/widgets/UiProposal.h"
#include "ui/monopoly/UiMonopolyScreen.h"

namespace Inkvale {

LifecycleAdController::LifecycleAdController() {
    TouchManager::OnBeganTouchAnywhere.Add(this, [this] { SetTimerBlocked(true, this); });
    TouchManager::OnEndTouchAnywhere.Add(this, [this] { SetTimerBlocked(false, this); });
    UiMonopolyScreen::OnRollsStarted.Add(this, &LifecycleAdController::UiMonopolyScreen_OnRollsStarted);
    UiProposal::OnTutorialProposeStarted.Add(this, [this](IProposalController* key) { SetTimerBlocked(true, key); });
    UiProposal::OnTutorialProposeFinished.Add(this, [this](IProposalController* key) { SetTimerBlocked(false, key); });
    ApplicationManager::OnApplicationStarted.Add(this, [this] { wasGameLoaded = true; });
    AdvertisingManager::Instance()->CreateInactivityTimer(
        [self = Ref(this)] { return self && self->wasGameLoaded && self->timerBlockers.empty(); });
}

const void* LifecycleAdController::MonopolyAvailabilityToken() {
    static const char token = 0;
    return &token;
}

// Dice that roll count as a finger on the screen, until the board's controls are back.
void LifecycleAdController::UiMonopolyScreen_OnRollsStarted() {
    SetTimerBlocked(true, MonopolyAvailabilityToken());
    UiMonopolyScreen::OnRollsFinished.RemoveAll(this);
    UiMonopolyScreen::OnRollsFinished.AddOnce(this, [this] { SetTimerBlocked(false, MonopolyAvailabilityToken()); });
}

void LifecycleAdController::SetTimerBlocked(bool isBlocked, const void* target) {
    if (isBlocked) {
        timerBlockers.insert(target);
    } else {
        timerBlockers.erase(target);
    }
}

}  // namespace Inkvale
