/*
 * Holds what the popup's faces share: switching the root object, wiring the apply button, and
 * playing the shine with its sound. A press runs the derived class's `ApplyRewards` and then hides
 * the screen.
 */
#include "ui/level/rewards/UiRewardReceiveBehaviour.h"

#include "core/keys/AudioKeys.h"
#include "engine/base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "presentation/screens/AnimatorScreen.h"
#include "presentation/sound/SoundManager.h"

namespace Inkvale {

void UiRewardReceiveBehaviour::Data::Fields(FieldVisitor& visit) {
    visit("rootObject", rootObject);
    visit("skinData", skinData);
    visit("idleShineEffect", idleShineEffect);
    visit("applyButton", applyButton);
}

// `skinHandler` is declared before `data` and so is built first; it has to read `faceData`,
// because `data` does not exist yet at that point.
UiRewardReceiveBehaviour::UiRewardReceiveBehaviour(const Data& faceData, AnimatorScreen* screen)
    : skinHandler(faceData.skinData), data(faceData), screen(screen) {}

void UiRewardReceiveBehaviour::Enable() {
    data.rootObject->SetActive(true);
}

void UiRewardReceiveBehaviour::Disable() {
    data.rootObject->SetActive(false);
}

void UiRewardReceiveBehaviour::InitializeButtons() {
    data.applyButton->OnClick.AddOnce(this, &UiRewardReceiveBehaviour::ApplyButton_OnClick);
}

void UiRewardReceiveBehaviour::DeinitializeButtons() {
    data.applyButton->OnClick.RemoveAll(this);
}

void UiRewardReceiveBehaviour::Deinitialize() {
    StopFx();
    Disable();
}

void UiRewardReceiveBehaviour::PlayFx() {
    data.idleShineEffect.CreateAndPlayEffect(ShineOrders);
    SoundManager::Instance()->PlayOneShot(AudioKeys::Ui::SKIN_NEW_OPEN);
}

void UiRewardReceiveBehaviour::ApplyButton_OnClick() {
    // Applied before the screen hides, so whatever reacts to the hiding finds the rewards already
    // in place.
    ApplyRewards();
    screen->Hide();
}

}  // namespace Inkvale
