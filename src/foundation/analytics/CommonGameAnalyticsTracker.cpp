/*
 * Keeps the time of the last return to the foreground in memory, and the first launch date and
 * sent retention marks in the preference store. Initialize must run before returns are noticed;
 * until one happens the session start reads 0. For retention, a caller asks for the day, turns it
 * into a name, checks that name and saves it.
 */
#include "foundation/analytics/CommonGameAnalyticsTracker.h"

#include <algorithm>

#include "engine/base/ClassWide.h"
#include "engine/base/Time.h"
#include "foundation/native/PnApplicationStateRegister.h"
#include "foundation/preferences/CustomPreferenceStore.h"

namespace Inkvale {

namespace {

constexpr std::string_view FirstLaunchKey = "first_launch";

struct Foreground final : Object {
    void ApplicationState_OnEnteredBackground(bool isInBackground) {
        if (!isInBackground) sessionStartTimeInSeconds = Time::UnscaledNow();
    }

    double sessionStartTimeInSeconds = 0;
};

}  // namespace

void CommonGameAnalyticsTracker::Initialize() {
    PnApplicationStateRegister::OnApplicationEnteredBackground.Add(&ClassWide<Foreground>(),
                                                                   &Foreground::ApplicationState_OnEnteredBackground);
}

double CommonGameAnalyticsTracker::SessionStartTimeInSeconds() {
    return ClassWide<Foreground>().sessionStartTimeInSeconds;
}

DateTime CommonGameAnalyticsTracker::FirstLaunchDate() {
    return CustomPreferenceStore::GetDateTime(FirstLaunchKey);
}

void CommonGameAnalyticsTracker::SetFirstLaunchDate(DateTime date) {
    CustomPreferenceStore::SetDateTime(FirstLaunchKey, date, true);
}

int CommonGameAnalyticsTracker::CurrentRetentionDay() {
    const DateTime firstLaunch = FirstLaunchDate();
    const DateTime now = DateTime::Now();
    if (firstLaunch == DateTime::MinValue() || (now - firstLaunch).TotalHours() < FirstDayRetentionHoursOffset)
        return -1;
    // Counts from midnight of the first day, not from the launch. Launched at 22:00, the next day
    // at 01:00 is only 3 hours on and gives -1; at 10:00 it is 34 hours past that midnight, so day
    // 1.
    const int day = static_cast<int>((now - firstLaunch.Date()).TotalDays());
    return std::ranges::count(RetentionsDays, day) > 0 ? day : -1;
}

std::string CommonGameAnalyticsTracker::RetentionEventName(int day) {
    return "retention_" + std::to_string(day);
}

bool CommonGameAnalyticsTracker::IsRetentionEventAvailable(std::string_view name) {
    // The event's name is itself the key, and a set flag means already saved.
    return !CustomPreferenceStore::GetBool(name);
}

void CommonGameAnalyticsTracker::SaveRetentionEvent(std::string_view name) {
    CustomPreferenceStore::SetBool(name, true);
}

}  // namespace Inkvale
