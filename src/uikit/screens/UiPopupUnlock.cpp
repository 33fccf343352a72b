/*
 * Presents one granted reward and keeps the player there until they continue. Initialize fills in
 * the picture, amount and preview, then either starts the screen animations or goes straight to
 * Animator_OnItemShow_Internal, which enables the continue button. A press leads to Hide and from
 * there, after the hide animation if there is one, to OnItemHide, which cleans up and calls the
 * opener back. isHidden lets that ending run once for each Initialize.
 */
#include "uikit/screens/UiPopupUnlock.h"

#include "engine/animation/animator/Animator.h"
#include "engine/animation/animator/AnimatorController.h"
#include "engine/base/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/text/UiText.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "uikit/animation/ScreenAnimations.h"
#include "uikit/managers/IUiManager.h"

namespace Inkvale::UiKit {

void UiPopupUnlock::Fields(FieldVisitor& visit) {
    UiPopup::Fields(visit);
    visit("continueButton", continueButton);
    visit("openScreenSoundSettings", openScreenSoundSettings);
    visit("particles", particles);
    visit("animatorController", animatorController);
    visit("screenAnimations", screenAnimations);
    visit("rewardImage", rewardImage);
    visit("rewardRoot", rewardRoot);
    visit("rewardAmountText", rewardAmountText);
}

void UiPopupUnlock::CheckContent() {
    UiPopup::CheckContent();
    if (!continueButton || !rewardImage || !rewardRoot || !rewardAmountText)
        throw ContentError("the unlock popup needs its continue button, picture, preview root and amount");
}

void UiPopupUnlock::ClipMethods(ClipCall& call) {
    // Offers the handler by name, so the text must match the event name in the clip. When there
    // are screen animations, Initialize does not make this call itself, and the continue button
    // stays off until it comes.
    call.Offer("Animator_OnItemShow_Internal", this, &UiPopupUnlock::Animator_OnItemShow_Internal);
}

void UiPopupUnlock::Initialize(const IScreenSettings* settings, IScreenStateEvents* stateEvents) {
    UiPopup::Initialize(settings, stateEvents);
    // IScreenSettings is a virtual base, so only dynamic_cast can go down from it. A null pointer
    // stays null and ends in the same exception.
    const auto* unlock = dynamic_cast<const IPopupUnlockSettings*>(settings);
    if (unlock == nullptr) throw std::invalid_argument("The unlock popup needs an IPopupUnlockSettings");
    isHidden = false;
    // Off until the reward has been shown, so that an early press cannot start the hide in the
    // middle of the show.
    continueButton->SetEnabled(false);
    onScreenHide = unlock->OnScreenHide();

    rewardImage->sceneObject->SetActive(unlock->RewardSprite() != nullptr);
    if (unlock->RewardSprite() != nullptr) rewardImage->sprite = unlock->RewardSprite();
    // A number appears only from 2 up: an amount of 5 shows "5", while 1 or 0 hides the label.
    rewardAmountText->sceneObject->SetActive(unlock->RewardAmount() > 1);
    if (unlock->RewardAmount() > 1) rewardAmountText->SetText(fmt::format("{}", unlock->RewardAmount()));

    // The popup can be initialized again, and a preview left from the last time would stay beside
    // the new one.
    if (rewardObject) Destroy(rewardObject.Get());
    rewardObject = nullptr;
    // A factory wins over a ready object. The popup later destroys what the factory returns, so it
    // must hand over an object made for this showing.
    if (unlock->RewardObjectFactory()) {
        rewardObject = unlock->RewardObjectFactory()(rewardRoot);
    } else if (unlock->RewardObject() != nullptr) {
        rewardObject = Instantiate(unlock->RewardObject(), rewardRoot);
    }
    if (rewardObject && animatorController) {
        const Ref<Animator> preview = rewardObject->AddComponent<Animator>();
        preview->SetController(animatorController);
        preview->Update(0);
        if (!unlock->RewardObjectAnimatorStateName().empty()) preview->Play(unlock->RewardObjectAnimatorStateName());
    }

    if (screenAnimations) {
        screenAnimations->Show();
    } else {
        Animator_OnItemShow_Internal();
    }
}

void UiPopupUnlock::OnEnable() {
    UiPopup::OnEnable();
    continueButton->OnClick.AddOnce(this, &UiPopupUnlock::ContinueButton_OnClick);
}

void UiPopupUnlock::OnDisable() {
    UiPopup::OnDisable();
    continueButton->OnClick.Remove(this, &UiPopupUnlock::ContinueButton_OnClick);
}

void UiPopupUnlock::Animator_OnItemShow_Internal() {
    for (ParticleSystem* effect : particles)
        if (effect != nullptr) effect->Play(true);
    openScreenSoundSettings.Play();
    continueButton->SetEnabled(true);
}

void UiPopupUnlock::Hide() {
    // A second press while the hide runs would ask the animations to hide twice.
    continueButton->SetEnabled(false);
    if (screenAnimations) return screenAnimations->Hide({this, &UiPopupUnlock::OnItemHide});
    OnItemHide(nullptr);
}

void UiPopupUnlock::OnItemHide(ScreenAnimations*) {
    // Ignores a repeated end report, and also one that comes before the first Initialize, since
    // the flag starts as true.
    if (isHidden) return;
    isHidden = true;
    for (ParticleSystem* effect : particles)
        if (effect != nullptr) effect->Stop(true);
    if (rewardObject) Destroy(rewardObject.Get());
    rewardObject = nullptr;
    if (const Ref<IUiManager> ui = UiManager()) ui->Hide(ItemType().type);
    // Comes last, so an opener that initializes this popup again from the callback does not have
    // its new preview destroyed by the steps above.
    onScreenHide.Take()();
}

}  // namespace Inkvale::UiKit
