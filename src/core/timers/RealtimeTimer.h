#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/lifecycle/IDeinitializable.h"
#include "core/lifecycle/IInitializable.h"
#include "core/timers/ITimeConverter.h"
#include "engine/base/Callback.h"
#include "engine/base/DateTime.h"

namespace Inkvale {

/// A wall-clock countdown that lives in the preference store, so it runs on while the game is closed. All timers made
/// with one key are the same timer. It never waits longer than its length: where the clock stands before its start (a
/// clock that was ahead when it started and has been put right, or one put back past it), it runs its whole length
/// from now, and is stored so.
class RealtimeTimer final : public Object, public IInitializable, public IDeinitializable {
public:
    RealtimeTimer(std::string_view timerKey, bool isUtcOffset);

    /// Starts checking each frame. A timer that is not active counts as over, and calls back in the next frame.
    void Initialize() override;
    /// Stops checking and drops the callback; the timer itself runs on.
    void Deinitialize() override;
    void Start(float duration);
    void Stop();
    void SetTimeOverCallback(Callback<> callback) { onTimeOverCallback = std::move(callback); }

    const std::string& StartTimeKey() const { return startTimeKey; }
    const std::string& FinishTimeKey() const { return finishTimeKey; }
    /// Now, on the timer's clock.
    DateTime DateTimeOffset() const { return isUtcOffset ? DateTime::UtcNow() : DateTime::Now(); }
    bool IsTimerActive() const;
    DateTime StartTime() const;
    DateTime FinishTime() const;
    /// Zero when not active; negative once the finish has passed; never more than the finish less the start.
    TimeSpan TimeLeft() const;
    bool IsTimeOver() const { return TimeLeft() <= TimeSpan::Zero(); }

    template <class T>
    T ConvertTime(const ITimeConverter<T>& implementation) const {
        return implementation.Convert(*this);
    }

private:
    /// A stored date as last read, with the store's revision and the time zone's offset then.
    struct ReadDate {
        std::optional<DateTime> value;
        std::optional<std::uint64_t> revision;
        TimeSpan utcOffset;
    };

    struct Period {
        DateTime start;
        DateTime finish;
    };

    void BehaviourLifecycle_OnUpdate();
    std::string Key() const;
    /// The stored start and finish, when both are there, moved to start now where the clock stands before the start.
    std::optional<Period> StoredPeriod() const;
    /// Read anew only when the store has changed since, by whatever path: other timers of the key and the code
    /// around them write it too.
    static std::optional<DateTime> Date(const std::string& key, ReadDate& read);

    std::string startTimeKey;
    std::string finishTimeKey;
    mutable ReadDate start;
    mutable ReadDate finish;
    bool isUtcOffset;
    Callback<> onTimeOverCallback;
    bool shouldCheckForStop = false;
};

}  // namespace Inkvale
