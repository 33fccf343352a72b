/*
 * Collects the reasons to hold back the inactivity timer as a set of tokens and gives the
 * advertising manager a condition to ask. Touches, tutorial proposals and OnHoldChanged all end in
 * SetTimerBlocked, and the condition holds once the game has started and the set is empty.
 */
#include "ads/LifecycleAdController.h"

#include "core/startup/ApplicationManager.h"
#include "foundation/ads/manager/AdvertisingManager.h"
#include "gameflow/proposal/widgets/UiProposal.h"
#include "presentation/input/TouchManager.h"

namespace Inkvale {

LifecycleAdController::LifecycleAdController() {
    // All touches share the token `this`, so several begun touches make one block, which the first
    // end event removes.
    TouchManager::OnBeganTouchAnywhere.Add(this, [this] { SetTimerBlocked(true, this); });
    TouchManager::OnEndTouchAnywhere.Add(this, [this] { SetTimerBlocked(false, this); });
    OnHoldChanged.Add(this, &LifecycleAdController::SetTimerBlocked);
    UiProposal::OnTutorialProposeStarted.Add(this, [this](IProposalController* key) { SetTimerBlocked(true, key); });
    UiProposal::OnTutorialProposeFinished.Add(this, [this](IProposalController* key) { SetTimerBlocked(false, key); });
    ApplicationManager::OnApplicationStarted.Add(this, [this] { wasGameLoaded = true; });
    AdvertisingManager::Instance()->CreateInactivityTimer(
        [self = Ref(this)] { return self && self->wasGameLoaded && self->timerBlockers.empty(); });
}

void LifecycleAdController::SetTimerBlocked(bool isBlocked, const void* target) {
    if (isBlocked) {
        timerBlockers.insert(target);
    } else {
        // Erasing a token that is not there does nothing, so an unmatched release is harmless.
        timerBlockers.erase(target);
    }
}

}  // namespace Inkvale
