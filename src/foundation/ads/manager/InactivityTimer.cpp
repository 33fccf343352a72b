/*
 * Each frame, a touch clears the inactivity time, even while UpdateTimerCondition holds it still;
 * otherwise the frame's time is added and listeners are told.
 */
#include "foundation/ads/manager/InactivityTimer.h"

#include "engine/base/Time.h"
#include "engine/input/Input.h"

namespace Inkvale {

void InactivityTimer::Update() {
    if (Input::TouchCount() > 0) return ResetInactivityTimer();
    if (UpdateTimerCondition && !UpdateTimerCondition()) return;
    inactivityTime += Time::DeltaTime();
    OnUpdateInactivityTimer.Raise();
}

}  // namespace Inkvale
