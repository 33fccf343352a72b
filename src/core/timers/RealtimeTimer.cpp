/*
 * Stores a start and a finish date under two keys made from the timer's key, and works out
 * everything else from them and the clock. Start writes the dates and subscribes to the frame
 * update, which compares the finish with the clock; once it has passed, the dates are deleted and
 * the callback runs. The reads go through a small cache for each date, since they happen every
 * frame.
 */
#include "core/timers/RealtimeTimer.h"

#include "core/keys/PrefsKeys.h"
#include "core/lifecycle/BehaviourLifecycle.h"
#include "core/persistence/StoredValues.h"
#include "engine/base/WallClock.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/preferences/CustomPreferenceStore.h"

namespace Inkvale {

RealtimeTimer::RealtimeTimer(std::string_view timerKey, bool isUtcOffset)
    : startTimeKey(std::string(timerKey) + PrefsKeys::Utils::StartTimeKeyPostfix),
      finishTimeKey(std::string(timerKey) + PrefsKeys::Utils::FinishTimeKeyPostfix),
      isUtcOffset(isUtcOffset) {}

void RealtimeTimer::Initialize() {
    BehaviourLifecycle::OnUpdate.AddOnce(this, &RealtimeTimer::BehaviourLifecycle_OnUpdate);
    shouldCheckForStop = true;
}

void RealtimeTimer::Deinitialize() {
    BehaviourLifecycle::OnUpdate.Remove(this, &RealtimeTimer::BehaviourLifecycle_OnUpdate);
    // A timer initialized again after this needs its callback set anew.
    onTimeOverCallback = nullptr;
}

void RealtimeTimer::Start(float duration) {
    if (IsTimerActive()) CustomDebug::Log("Trying to Start already active timer with key " + Key());
    // Read once, so that the two dates lie exactly the duration apart. Starting an active timer is
    // logged, but still replaces its dates.
    const DateTime now = DateTimeOffset();
    CustomPreferenceStore::SetDateTime(startTimeKey, now);
    CustomPreferenceStore::SetDateTime(finishTimeKey, now.AddSeconds(duration));
    Initialize();
}

void RealtimeTimer::Stop() {
    BehaviourLifecycle::OnUpdate.Remove(this, &RealtimeTimer::BehaviourLifecycle_OnUpdate);
    // A timer without dates counts as over, so without this a frame call that still came would run
    // the callback again.
    shouldCheckForStop = false;
    CustomPreferenceStore::DeleteKey(startTimeKey);
    CustomPreferenceStore::DeleteKey(finishTimeKey);
}

std::optional<DateTime> RealtimeTimer::Date(const std::string& key, ReadDate& read) {
    // A local date is read in the time zone of the reading, so a move to another zone reads it anew too.
    const TimeSpan utcOffset = WallClock::UtcOffset(WallClock::UtcNow());
    // The revision is empty at first, so the first call reads the store.
    if (read.revision != CustomPreferenceStore::Revision() || read.utcOffset != utcOffset) {
        read.value = StoredValues::Date(key);
        // After the reading, which sets an unreadable date aside.
        read.revision = CustomPreferenceStore::Revision();
        read.utcOffset = utcOffset;
    }
    return read.value;
}

std::string RealtimeTimer::Key() const {
    return startTimeKey.substr(0, startTimeKey.size() - std::strlen(PrefsKeys::Utils::StartTimeKeyPostfix));
}

std::optional<RealtimeTimer::Period> RealtimeTimer::StoredPeriod() const {
    const std::optional<DateTime> storedStart = Date(startTimeKey, start);
    const std::optional<DateTime> storedFinish = Date(finishTimeKey, finish);
    if (!storedStart || !storedFinish) return std::nullopt;
    const DateTime now = DateTimeOffset();
    // A timer from 12:00 to 12:30 read at 11:00 becomes 11:00 to 11:30. This makes a read through
    // a const getter write to the store.
    if (now >= *storedStart) return Period{*storedStart, *storedFinish};
    // Counted from a start that has not come yet, the wait would be as long as the clock was wrong, years at times.
    const Period moved{now, now + (*storedFinish - *storedStart)};
    CustomDebug::Log("The clock stands before the start of the timer " + Key() + ", which runs its length from now");
    CustomPreferenceStore::SetDateTime(startTimeKey, moved.start);
    CustomPreferenceStore::SetDateTime(finishTimeKey, moved.finish);
    return moved;
}

bool RealtimeTimer::IsTimerActive() const {
    // Looks only at whether both dates are there, so a timer whose finish has passed stays active
    // until Stop deletes them.
    return Date(startTimeKey, start) && Date(finishTimeKey, finish);
}

DateTime RealtimeTimer::StartTime() const {
    if (const std::optional<Period> period = StoredPeriod()) return period->start;
    // Reached when a date is missing: a start without a finish is still returned, and with no
    // start the answer is now.
    return Date(startTimeKey, start).value_or(DateTimeOffset());
}

DateTime RealtimeTimer::FinishTime() const {
    if (const std::optional<Period> period = StoredPeriod()) return period->finish;
    return Date(finishTimeKey, finish).value_or(DateTime::MinValue());
}

TimeSpan RealtimeTimer::TimeLeft() const {
    const std::optional<Period> period = StoredPeriod();
    return period ? period->finish - DateTimeOffset() : TimeSpan::Zero();
}

void RealtimeTimer::BehaviourLifecycle_OnUpdate() {
    if (!shouldCheckForStop || !IsTimeOver()) return;
    // Before the callback, which may start the timer again; stopping afterwards would delete the
    // new dates.
    Stop();
    onTimeOverCallback();
}

}  // namespace Inkvale
