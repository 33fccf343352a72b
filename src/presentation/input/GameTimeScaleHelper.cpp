/*
 * Waits for one touch anywhere and then applies the target speed. The touch and Deinitialize share
 * a path that unsubscribes first, so further touches change nothing, and the default speed is set
 * at the end even if no touch came.
 */
#include "presentation/input/GameTimeScaleHelper.h"

#include "engine/base/Time.h"
#include "presentation/input/TouchManager.h"

namespace Inkvale {

void GameTimeScaleHelper::Initialize() {
    TouchManager::OnBeganTouchAnywhere.AddOnce(this, &GameTimeScaleHelper::TouchManager_OnBeganTouchAnywhere);
}

void GameTimeScaleHelper::Deinitialize() {
    StopWaitingAndSet(DefaultTimeScale);
}

void GameTimeScaleHelper::StopWaitingAndSet(float timeScale) {
    TouchManager::OnBeganTouchAnywhere.RemoveAll(this);
    Time::SetScale(timeScale);
}

}  // namespace Inkvale
