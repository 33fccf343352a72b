#include "core/timers/RealtimeTimer.h"

#include "core/keys/PrefsKeys.h"
#include "core/lifecycle/BehaviourLifecycle.h"
#include "core/persistence/StoredValues.h"
#include "foundation/diagnostics/CustomDebug.h"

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
    onTimeOverCallback = nullptr;
}

void RealtimeTimer::Start(float duration) {
    if (IsTimerActive()) {
        const std::size_t keyLength = startTimeKey.size() - std::strlen(PrefsKeys::Utils::StartTimeKeyPostfix);
        CustomDebug::Log("Trying to Start already active timer with key " + startTimeKey.substr(0, keyLength));
    }
    const DateTime now = DateTimeOffset();
    CustomPreferenceStore::SetDateTime(startTimeKey, now);
    CustomPreferenceStore::SetDateTime(finishTimeKey, now.AddSeconds(duration));
    Initialize();
}

void RealtimeTimer::Stop() {
    BehaviourLifecycle::OnUpdate.Remove(this, &RealtimeTimer::BehaviourLifecycle_OnUpdate);
    shouldCheckForStop = false;
    CustomPreferenceStore::DeleteKey(startTimeKey);
    CustomPreferenceStore::DeleteKey(finishTimeKey);
}

bool RealtimeTimer::IsTimerActive() const {
    return StoredValues::Date(startTimeKey) && StoredValues::Date(finishTimeKey);
}

DateTime RealtimeTimer::StartTime() const {
    return StoredValues::Date(startTimeKey).value_or(DateTimeOffset());
}

DateTime RealtimeTimer::FinishTime() const {
    return StoredValues::Date(finishTimeKey).value_or(DateTime::MinValue());
}

TimeSpan RealtimeTimer::TimeLeft() const {
    return IsTimerActive() ? FinishTime() - DateTimeOffset() : TimeSpan::Zero();
}

void RealtimeTimer::BehaviourLifecycle_OnUpdate() {
    if (!shouldCheckForStop || !IsTimeOver()) return;
    Stop();
    onTimeOverCallback();
}

}  // namespace Inkvale
