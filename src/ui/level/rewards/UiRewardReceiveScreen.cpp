/*
 * Opens the reward popup and passes its work to one of two faces, one for a single reward and one
 * for a list. `Present` gives the screen manager a set-up function that sets the effect key and
 * then the reward. `Initialize` builds the faces, so it has to run before that set-up. Effect
 * keys, button wiring and stopping the effect go to both faces, whichever is shown.
 */
#include "ui/level/rewards/UiRewardReceiveScreen.h"

#include <string>
#include <utility>

#include "engine/base/Fields.h"
#include "presentation/screens/UiScreenManager.h"
#include "presentation/views/AnimatorView.h"
#include "ui/level/rewards/UiRewardReceiveBehaviour.h"

namespace Inkvale {

namespace {

// `auto` lets one body serve both `Present` overloads: the type of `reward` picks the matching
// `SetupReward`, and with it the face.
Ref<AnimatorScreen> OpenPopup(auto reward, std::string fxKey, const Callback<>& onHidden) {
    // The function owns its reward and a `std::string` copy of the key, so it does not depend on
    // the caller's `string_view` whenever it is run.
    const auto setUp = [reward = std::move(reward), fxKey = std::move(fxKey)](AnimatorView* view) {
        auto* popup = dynamic_cast<UiRewardReceiveScreen*>(view);
        if (popup == nullptr) return;
        popup->SetupFxKey(fxKey);
        popup->SetupReward(reward);
    };
    return Ui::UiScreenManager::Instance()->ForceShowScreen(ScreenType::SpinReward, nullptr, onHidden, setUp);
}

}  // namespace

Ref<AnimatorScreen> UiRewardReceiveScreen::Present(std::shared_ptr<RewardData> reward, std::string_view fxKey,
                                                   Callback<> onHidden) {
    return OpenPopup(std::move(reward), std::string(fxKey), onHidden);
}

Ref<AnimatorScreen> UiRewardReceiveScreen::Present(RewardList rewards, std::string_view fxKey, Callback<> onHidden) {
    return OpenPopup(std::move(rewards), std::string(fxKey), onHidden);
}

void UiRewardReceiveScreen::Fields(FieldVisitor& visit) {
    AnimatorScreen::Fields(visit);
    visit("skinBehaviourData", skinBehaviourData);
    visit("severalRewardBehaviourData", severalRewardBehaviourData);
}

void UiRewardReceiveScreen::ClipMethods(ClipCall& call) {
    AnimatorScreen::ClipMethods(call);
    call.Offer("StopEffect", this, &UiRewardReceiveScreen::StopEffect);
}

void UiRewardReceiveScreen::Initialize(ViewCallbacks callbacks) {
    AnimatorScreen::Initialize(std::move(callbacks));
    behaviours = {
        {UiRewardReceiveScreenState::SkinReward, Make<UiRewardReceiveScreenSkinBehaviour>(skinBehaviourData, this)},
        {UiRewardReceiveScreenState::SeveralReward,
         Make<UiRewardReceiveScreenSeveralBehaviour>(severalRewardBehaviourData, this)}};
}

void UiRewardReceiveScreen::Deinitialize() {
    // The map is emptied before the loop, which runs over the old contents; a call that comes back
    // here meanwhile finds no faces.
    for (const auto& [state, face] : std::exchange(behaviours, {})) face->Deinitialize();
    AnimatorScreen::Deinitialize();
}

void UiRewardReceiveScreen::InitializeButtons() {
    for (const auto& [state, face] : behaviours) face->InitializeButtons();
}

void UiRewardReceiveScreen::DeinitializeButtons() {
    for (const auto& [state, face] : behaviours) face->DeinitializeButtons();
}

void UiRewardReceiveScreen::SetupFxKey(std::string_view fxKey) {
    for (const auto& [state, face] : behaviours) face->SetupFxKey(fxKey);
}

void UiRewardReceiveScreen::SetupReward(const std::shared_ptr<RewardData>& reward) {
    SetBehaviour(UiRewardReceiveScreenState::SkinReward);
    // Faces take lists, so the single reward travels as a list of one. A null reward becomes a
    // list with one null entry, which the skin face handles.
    currentBehaviour->SetupReward({reward});
}

void UiRewardReceiveScreen::SetupReward(const RewardList& rewards) {
    SetBehaviour(UiRewardReceiveScreenState::SeveralReward);
    currentBehaviour->SetupReward(rewards);
}

void UiRewardReceiveScreen::SetBehaviour(UiRewardReceiveScreenState state) {
    // All faces go off first, so at most one is left on. A state without a face, such as `None`,
    // leaves them all hidden and `currentBehaviour` unchanged.
    for (const auto& [key, face] : behaviours) face->Disable();
    if (const auto* face = behaviours.Find(state)) {
        currentBehaviour = *face;
        currentBehaviour->Enable();
    }
}

void UiRewardReceiveScreen::StopEffect() {
    for (const auto& [state, face] : behaviours) face->StopFx();
}

}  // namespace Inkvale
