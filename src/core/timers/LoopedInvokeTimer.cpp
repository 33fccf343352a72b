/*
 * Adds up frame time while subscribed to the update event and calls back once the sum exceeds the
 * period. Stop keeps the time gathered so far, so a later Start goes on from there unless Reset is
 * called between.
 */
#include "core/timers/LoopedInvokeTimer.h"

#include "core/lifecycle/BehaviourLifecycle.h"
#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

void LoopedInvokeTimer::Start() {
    if (std::exchange(isTimerActive, true)) return CustomDebug::Log("Timer already started.");
    BehaviourLifecycle::OnUpdate.Add(this, &LoopedInvokeTimer::BehaviourLifecycle_OnUpdate);
}

void LoopedInvokeTimer::Stop() {
    if (!std::exchange(isTimerActive, false)) return CustomDebug::Log("Timer wasn't started yet.");
    BehaviourLifecycle::OnUpdate.Remove(this, &LoopedInvokeTimer::BehaviourLifecycle_OnUpdate);
}

void LoopedInvokeTimer::BehaviourLifecycle_OnUpdate(float deltaTime) {
    currentTime += deltaTime;
    // With a period of 1 and frames of 0.4, the call comes at 1.2, and the next period starts from
    // 0.
    if (currentTime <= updateRate) return;
    // Before the call, which may destroy the timer.
    currentTime = 0.0f;
    onLoopUpdated();
}

}  // namespace Inkvale
