#pragma once

#include <algorithm>
#include <atomic>
#include <variant>

#include "engine/base/Callback.h"
#include "engine/base/Guid.h"
#include "engine/base/Ref.h"

namespace Inkvale {

/// The key by which tasks are cancelled and paused: an object or a Guid. It keeps nothing alive.
class SchedulerTarget {
public:
    SchedulerTarget(std::nullptr_t) {}
    SchedulerTarget(Guid id) : key(id) {}
    template <class T>
    SchedulerTarget(const T* object) : key(LifetimeOf(object)) {}
    template <class T>
    SchedulerTarget(const Ref<T>& object) : key(object.GetLifetime()) {}
    template <class T>
    SchedulerTarget(const std::shared_ptr<T>& object) : SchedulerTarget(object.get()) {}

    bool operator==(const SchedulerTarget&) const = default;

private:
    std::variant<Lifetime, Guid> key;
};

/// One delayed or repeating call.
class SchedulerTask {
public:
    SchedulerTask(SchedulerTarget target, Callback<> method, float interval, bool isNeedUnscaledDeltaTime,
                  bool autoRemove = false)
        : target(target),
          method(std::move(method)),
          interval(interval),
          autoRemove(autoRemove),
          isNeedUnscaledDeltaTime(isNeedUnscaledDeltaTime) {}

    float GetRemainingTime() const { return std::max(std::min(interval - elapsed, interval), 0.0f); }

    /// A task with a null target never fires.
    SchedulerTarget target;
    Callback<> method;
    float interval;
    float elapsed = 0;
    bool autoRemove;
    bool paused = false;
    bool isNeedUnscaledDeltaTime;

private:
    friend class Scheduler;

    std::atomic<bool> isRemovalPending = false;
};

}  // namespace Inkvale
