#pragma once

#include "engine/base/Callback.h"

namespace Inkvale {

/// Calls back every so many seconds of scaled time while it is started. Time beyond the period is dropped.
class LoopedInvokeTimer final : public Object {
public:
    /// A plain object that owns the timer passes `Callback<>::Weak`, or it would keep itself alive.
    LoopedInvokeTimer(Callback<> onLoopUpdated, float updateRate)
        : onLoopUpdated(std::move(onLoopUpdated)), updateRate(updateRate) {}

    void Start();
    void Stop();
    void Reset() { currentTime = 0.0f; }
    bool IsTimerActive() const { return isTimerActive; }

private:
    void BehaviourLifecycle_OnUpdate(float deltaTime);

    Callback<> onLoopUpdated;
    float updateRate;
    float currentTime = 0.0f;
    bool isTimerActive = false;
};

}  // namespace Inkvale
