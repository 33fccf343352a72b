/*
 * Waits for the first touch anywhere and, when the wait is given up, sets the time scale.
 */
#include "core/input/GameTimeScaleHelper.h"

#include "core/input/TouchManager.h"
#include "engine/base/Time.h"

namespace Inkvale {

void GameTimeScaleHelper::Initialize() {
    TouchManager::OnBeganTouchAnywhere.AddOnce(this, &GameTimeScaleHelper::TouchManager_OnBeganTouchAnywhere);
}

void GameTimeScaleHelper::Deinitialize() {
    StopWaitingAndSet(DefaultTimeScale);
}

void GameTimeScaleHelper::StopWaitingAndSet(float timeScale) {
    // Drops the subscription, which is still there if no touch has come yet.
    TouchManager::OnBeganTouchAnywhere.RemoveAll(this);
    Time::SetScale(timeScale);
}

}  // namespace Inkvale
