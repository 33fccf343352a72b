/*
 * Drives the reward part of the popup through two stages, before and after a rating. Enable sets
 * up the unrated view and subscribes to the screen; the screen's OnRated event then changes the
 * description and either reveals the claim button or closes the popup. Texts, availability and the
 * payout come from the rate-us service, so no reward state is kept here. Disable takes back the
 * subscriptions, the waiting delayed call and the idle effect.
 */
#include "ui/menu/rateus/RateUsRewardBehaviour.h"

#include "core/keys/AudioKeys.h"
#include "core/keys/EffectKeys.h"
#include "core/services/GameServices.h"
#include "engine/base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/text/UiText.h"
#include "engine/ui/controls/Button.h"
#include "foundation/scheduling/Scheduler.h"
#include "gameflow/proposal/rateus/IRateUsService.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/sound/SoundManager.h"
#include "ui/menu/rateus/RateUsFeedbackPopupScreen.h"

namespace Inkvale {

void RateUsRewardBehaviour::Data::Fields(FieldVisitor& visit) {
    visit("rewardRoot", rewardRoot);
    visit("rewardFormatTexts", rewardFormatTexts);
    visit("receiveRewardButton", receiveRewardButton);
    visit("descriptionText", descriptionText);
    visit("fxRateFlashRoot", fxRateFlashRoot);
    visit("fxRateIdle", fxRateIdle);
    visit("loaderButtonShowDuration", loaderButtonShowDuration);
    visit("loaderButton", loaderButton);
    visit("sequenceAnimationData", sequenceAnimationData);
    visit("animationDelay", animationDelay);
}

RateUsRewardBehaviour::RateUsRewardBehaviour(const Data& data, RateUsFeedbackPopupScreen* screen)
    : data(data), animatorScreen(screen), rateUsService(GameServices::Instance()->RateUsService()) {}

void RateUsRewardBehaviour::Enable() {
    data.fxRateIdle.CreateAndPlayEffect();
    data.descriptionText->SetText(rateUsService->GetDescriptionText(false));
    // Stays hidden until Screen_OnRated shows it, so the reward cannot be claimed with this button
    // before a rating.
    data.receiveRewardButton->sceneObject->SetActive(false);
    data.rewardRoot->SetActive(rateUsService->IsRewardAvailable());
    for (UiText* label : data.rewardFormatTexts) label->SetText(rateUsService->UiRewardText());

    // The skeleton is out of sight while animationDelay runs; PlayAppearAnimation shows it and
    // starts the sequence in the same step.
    data.sequenceAnimationData.skeletonGraphic->sceneObject->SetActive(false);
    Scheduler::Instance()->CallMethodWithDelay(this, &RateUsRewardBehaviour::PlayAppearAnimation, data.animationDelay);

    animatorScreen->OnRated.Add(this, &RateUsRewardBehaviour::Screen_OnRated);
    animatorScreen->OnShouldPlayFxs.Add(this, &RateUsRewardBehaviour::Screen_OnShouldPlayFxs);
}

void RateUsRewardBehaviour::Disable() {
    animatorScreen->OnRated.RemoveAll(this);
    animatorScreen->OnShouldPlayFxs.RemoveAll(this);
    // Drops a PlayAppearAnimation call that is still waiting. Without this, closing the popup
    // within the delay would let the call run on a disabled behaviour.
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    data.fxRateIdle.StopEffect();
}

void RateUsRewardBehaviour::InitializeButtons() {
    data.receiveRewardButton->OnClick.AddOnce(this, &RateUsRewardBehaviour::ReceiveRewardButton_OnClick);
}

void RateUsRewardBehaviour::DeinitializeButtons() {
    data.receiveRewardButton->OnClick.RemoveAll(this);
}

void RateUsRewardBehaviour::PlayAppearAnimation() {
    data.sequenceAnimationData.skeletonGraphic->sceneObject->SetActive(true);
    SkeletonAnimationSequencePlayer::Play(data.sequenceAnimationData, 0, true);
}

void RateUsRewardBehaviour::Screen_OnRated() {
    data.descriptionText->SetText(rateUsService->GetDescriptionText(true));
    // Without a reward there is nothing to claim, so the popup closes at once and the button stays
    // hidden. With one, the popup stays open for the player to press the button.
    if (!rateUsService->IsRewardAvailable()) return animatorScreen->Hide();
    data.receiveRewardButton->sceneObject->SetActive(true);
}

void RateUsRewardBehaviour::Screen_OnShouldPlayFxs() {
    EffectManager::Instance()->PlaySystemOnce(EffectKeys::FxGUIRateUsFlash, {}, {}, data.fxRateFlashRoot,
                                              TransformMode::Local, MonitorEffectType::LevelUnload);
    SoundManager::Instance()->PlayOneShot(AudioKeys::Ui::LIVEOPS_MAP_UNLOCK);
}

void RateUsRewardBehaviour::ReceiveRewardButton_OnClick() {
    // The reward is applied before the popup is told to hide, so granting it does not depend on
    // how the closing goes.
    rateUsService->ApplyReward();
    animatorScreen->Hide();
}

}  // namespace Inkvale
