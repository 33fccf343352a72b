/*
 * Adds up unscaled frame time while the application is in focus and folds it into the stored
 * minutes when it goes to the background. The same suspend event checks for passed days, in both
 * directions. Focus starts as false, so no time is added until the first event that reports a
 * return to the foreground.
 */
#include "core/statistics/StatisticsTimer.h"

#include "core/keys/PrefsKeys.h"
#include "core/lifecycle/BehaviourLifecycle.h"
#include "core/persistence/StoredValues.h"
#include "core/services/IBackgroundService.h"
#include "core/utils/CommonUtility.h"
#include "engine/base/Time.h"

namespace Inkvale {

StatisticsTimer::StatisticsTimer(IBackgroundService* backgroundService) : backgroundService(backgroundService) {}

void StatisticsTimer::Initialize() {
    BehaviourLifecycle::OnUpdate.Add(this, &StatisticsTimer::BehaviourLifecycle_OnUpdate);
    backgroundService->OnApplicationSuspend.Add(this, &StatisticsTimer::BackgroundService_OnApplicationSuspend);
}

void StatisticsTimer::Deinitialize() {
    BehaviourLifecycle::OnUpdate.Remove(this, &StatisticsTimer::BehaviourLifecycle_OnUpdate);
    backgroundService->OnApplicationSuspend.Remove(this, &StatisticsTimer::BackgroundService_OnApplicationSuspend);
}

float StatisticsTimer::TotalMinutesInGame() const {
    const float minutes =
        CustomPreferenceStore::GetFloat(PrefsKeys::Analytics::MinutesInGame) + currentGameSecondInFocus / 60.0f;
    return CommonUtility::RoundToValue(minutes, MINUTES_IN_GAME_ACCURACY);
}

void StatisticsTimer::SaveMinutesInGame() {
    // Stored before the seconds are cleared, since the total is made of both: 10 stored minutes
    // and 90 seconds give 11.5.
    CustomPreferenceStore::SetFloat(PrefsKeys::Analytics::MinutesInGame, TotalMinutesInGame());
    currentGameSecondInFocus = 0.0f;
}

void StatisticsTimer::CheckActiveDays() {
    const DateTime now = DateTime::Now();
    if (const std::optional<DateTime> lastActiveDay = StoredValues::Date(PrefsKeys::Analytics::LastActiveDay)) {
        const int days = (now - *lastActiveDay).Days();
        // The old date stays, so that short gaps add up: checks 20 and 25 hours after it give 0
        // days, then 1. Moving it each time would lose the first 20 hours.
        if (days < 1) return;
        OnDaysPassed.Raise(days);
    }
    CustomPreferenceStore::SetDateTime(PrefsKeys::Analytics::LastActiveDay, now);
}

void StatisticsTimer::BehaviourLifecycle_OnUpdate() {
    if (isApplicationInFocus && !std::exchange(shouldSkipNextFrame, false))
        currentGameSecondInFocus += Time::UnscaledDeltaTime();
}

void StatisticsTimer::BackgroundService_OnApplicationSuspend(bool isEnteredBackground, TimeSpan) {
    CheckActiveDays();
    if (isEnteredBackground) SaveMinutesInGame();
    isApplicationInFocus = !isEnteredBackground;
    // The first frame back spans the time spent away.
    shouldSkipNextFrame = isApplicationInFocus;
}

}  // namespace Inkvale
