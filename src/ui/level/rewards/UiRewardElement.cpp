/*
 * Switches a reward cell's pictures by state and by reward type, and turns a press of the free
 * button or a watched video into `OnShouldReceive`. `Initialize` only stores the reward, so
 * `SetState` or `RefreshVisual` has to run after it for the type pictures to match.
 */
#include "ui/level/rewards/UiRewardElement.h"

#include "engine/base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "presentation/video/RewardedVideoButton.h"

namespace Inkvale {

void UiRewardElement::ReceivedVisual::Fields(FieldVisitor& visit) {
    visit("rewardType", rewardType);
    visit("root", root);
}

void UiRewardElement::StateVisual::Fields(FieldVisitor& visit) {
    visit("state", state);
    visit("root", root);
}

void UiRewardElement::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("receiveButton", receiveButton);
    visit("videoButton", videoButton);
    visit("receivedVisuals", receivedVisuals);
    visit("stateVisuals", stateVisuals);
}

void UiRewardElement::InitializeVideoButton() {
    videoOffer.Open(videoButton, AdsPlacement(), {this, &UiRewardElement::OnReceivedFromVideo});
}

void UiRewardElement::InitializeButtons() {
    if (receiveButton) receiveButton->OnClick.AddOnce(this, &UiRewardElement::OnFreeReceived);
    // The video button is used without a check, so a cell has to have one even when it has no free
    // button.
    videoButton->InitializeButtons();
}

void UiRewardElement::DeinitializeButtons() {
    if (receiveButton) receiveButton->OnClick.RemoveAll(this);
    videoButton->DeinitializeButtons();
}

void UiRewardElement::SetState(State state) {
    currentState = state;
    RefreshVisual();
}

void UiRewardElement::RefreshVisual() {
    for (const StateVisual& visual : stateVisuals) visual.root->SetActive(visual.state == currentState);
    // Before `Initialize` has given a reward, the type pictures stay as they are; the state
    // pictures have already been switched.
    if (!rewardData) return;
    for (const ReceivedVisual& visual : receivedVisuals)
        visual.root->SetActive(visual.rewardType == rewardData->Type());
}

}  // namespace Inkvale
