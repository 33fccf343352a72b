/*
 * Measures the time between moves to and from the background, and raises it with the direction of
 * the move. The previous time is kept in the preferences, so an interval can span two runs of the
 * game.
 */
#include "core/services/BackgroundService.h"

#include "core/keys/PrefsKeys.h"
#include "core/lifecycle/BehaviourLifecycle.h"
#include "core/persistence/StoredValues.h"
#include "core/startup/ApplicationManager.h"
#include "core/startup/GameManager.h"
#include "core/utils/CommonUtility.h"
#include "foundation/native/PnApplicationStateRegister.h"

namespace Inkvale {

BackgroundService::BackgroundService() {
    GameManager::OnGameLaunched.Add(this, &BackgroundService::GameManager_OnGameLaunched);
    ApplicationManager::OnApplicationStarted.Add(this, [this] { CheckSuspend(false); });
}

DateTime BackgroundService::LastBackgroundStateChangeTime() const {
    return StoredValues::Date(PrefsKeys::Application::LastBackgroundStateChangeTime).value_or(DateTime::Now());
}

void BackgroundService::GameManager_OnGameLaunched() {
    // Unsubscribes first, so a second launch notice cannot add CheckSuspend twice.
    GameManager::OnGameLaunched.RemoveAll(this);
    PnApplicationStateRegister::OnApplicationEnteredBackground.Add(this, &BackgroundService::CheckSuspend);
}

void BackgroundService::CheckSuspend(bool isEnteredBackground) {
    const DateTime now = DateTime::Now();
    // A clock set back gives zero: 12:00 stored and 11:50 now is 0, not -10 minutes.
    const TimeSpan interval = std::max(now - LastBackgroundStateChangeTime(), TimeSpan::Zero());
    if (isEnteredBackground) {
        OnApplicationSuspend.Raise(true, interval);
    } else {
        // The interval is captured by value, as the stored time is overwritten below.
        BehaviourLifecycle::PlayRoutine(
            CommonUtility::CallInEndOfFrame({this, [this, interval] { OnApplicationSuspend.Raise(false, interval); }}));
    }
    CustomPreferenceStore::SetDateTime(PrefsKeys::Application::LastBackgroundStateChangeTime, now);
}

}  // namespace Inkvale
