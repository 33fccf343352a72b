/*
 * Adds up frame time between Start and Stop; stopping keeps the sum, so a new Start carries on
 * from it.
 */
#include "core/timers/Timer.h"

#include "core/lifecycle/BehaviourLifecycle.h"

namespace Inkvale {

void Timer::Start() {
    BehaviourLifecycle::OnUpdate.AddOnce(this, &Timer::BehaviourLifecycle_OnUpdate);
}

void Timer::Stop() {
    BehaviourLifecycle::OnUpdate.Remove(this, &Timer::BehaviourLifecycle_OnUpdate);
}

float Timer::RoundedValue() const {
    // 12.3456 becomes 1234.56, then 1235, and comes out as 12.35.
    return static_cast<float>(std::nearbyint(static_cast<double>(currentTime) * 100.0) / 100.0);
}

}  // namespace Inkvale
