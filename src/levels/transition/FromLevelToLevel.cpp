/*
 * Chains the two camera scalings into one transition: the end of ScaleIn runs the caller's change
 * and then starts ScaleOut.
 */
#include "levels/transition/FromLevelToLevel.h"

#include "core/keys/AudioKeys.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/transition/IAction.h"
#include "presentation/views/UiCamera.h"

namespace Inkvale {

void FromLevelToLevel::PlayTransition(Callback<> onShowed, Callback<> onHided) {
    // Both callbacks are captured by value, since the lambda may run after this call has returned.
    Show([onShowed, onHided] {
        onShowed();
        Hide(onHided);
    });
    SoundManager::Instance()->PlayOneShot(AudioKeys::Ui::SWAP_SCREENS);
}

void FromLevelToLevel::Show(Callback<> onShowed) {
    UiCamera::Instance()->ScaleIn->Run(std::move(onShowed));
}

void FromLevelToLevel::Hide(Callback<> onHided) {
    UiCamera::Instance()->ScaleOut->Run(std::move(onHided));
}

}  // namespace Inkvale
