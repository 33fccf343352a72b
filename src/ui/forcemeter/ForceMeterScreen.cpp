/*
 * Runs one visit to the force meter, from the offered rewards to the grant that closes it.
 * currentReward stays whole for stage lookups, while restRewardToReceive shrinks as rewards are
 * taken, and the stage follows from their sizes. A tap or a watched video leads to StartHit, which
 * holds the hit's rewards, locks input and raises the hit event. The machine's events then unlock
 * input, start the grant and offer the next hit. Hide ends the visit, and Deinitialize settles
 * what is still held and removes the subscriptions.
 */
#include "ui/forcemeter/ForceMeterScreen.h"

#include "ads/AdPlaceKeys.h"
#include "core/abtest/AbTestData.h"
#include "core/abtest/IAbTestService.h"
#include "core/enums/GameMode.h"
#include "core/input/EventSystemController.h"
#include "core/keys/AudioKeys.h"
#include "core/keys/EffectKeys.h"
#include "core/level/GameModeExtension.h"
#include "core/level/ILevelEnvironment.h"
#include "core/level/LevelContext.h"
#include "core/rewards/CommonRewardSettings.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "core/statistics/ICommonStatisticsService.h"
#include "core/utils/TransformUtility.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/base/Journal.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Format.h"
#include "engine/text/Localization.h"
#include "engine/text/Localize.h"
#include "engine/text/UiText.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "foundation/analytics/CommonEvents.h"
#include "foundation/data/AdActionResultType.h"
#include "foundation/scheduling/Scheduler.h"
#include "gameflow/proposal/forcemeter/ForceMeterController.h"
#include "gameflow/proposal/forcemeter/ForceMeterUiSettings.h"
#include "levels/camera/IngameCamera.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/hud/UiHudTop.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/video/RewardedVideoButton.h"
#include "ui/forcemeter/ForcemeterAnimationComponent.h"
#include "ui/forcemeter/ForcemeterRewardComponent.h"
#include "ui/forcemeter/ForcemeterRewardElement.h"
#include "ui/level/rewards/ProposalScreenSteps.h"

namespace Inkvale {
namespace {

constexpr std::string_view AnalyticsName = "forcemeter";

}  // namespace

void ForceMeterScreen::Fields(FieldVisitor& visit) {
    RewardReceiveScreen::Fields(visit);
    visit("skipText", skipText);
    visit("nextButton", nextButton);
    visit("hitButton", hitButton);
    visit("hitVideoButton", hitVideoButton);
    visit("hitButtonCanvasGroup", hitButtonCanvasGroup);
    visit("adsIcon", adsIcon);
    visit("hitButtonAnimator", hitButtonAnimator);
    visit("hitButtonText", hitButtonText);
    visit("hitButtonIdleEffect", hitButtonIdleEffect);
    visit("hitButtonBackAnimation", hitButtonBackAnimation);
    visit("rewardDataSceneIdleEffects", rewardDataSceneIdleEffects);
}

void ForceMeterScreen::Initialize(ViewCallbacks callbacks) {
    RewardReceiveScreen::Initialize(std::move(callbacks));
    // SetReward and StartHit read these settings without a check, so Initialize has to run before
    // either.
    uiSettings = IngameData::Settings().forceMeterUiSettings.Get();
    Hud()->InitializeCurrencyRefresh();
    Hud()->RefreshCurrencyVisual(0.0f);
    ForcemeterAnimationComponent::OnProgressFinishFill.Add(this, &ForceMeterScreen::Machine_OnProgressFinishFill);
    ForcemeterRewardComponent::OnRewardApplied.Add(this, &ForceMeterScreen::Machine_OnRewardApplied);
    ForcemeterAnimationComponent::OnShouldApplyReward.Add(this, &ForceMeterScreen::Machine_OnShouldApplyReward);
    Localization::OnLanguageChanged.Add(this, &ForceMeterScreen::Localization_OnLanguageChanged);
    hitButtonIdleEffect.CreateAndPlayEffect();
    hitVideoButton->Initialize(AdsVideoPlaceKeys::Forcemeter, AdModule::RewardedVideo);
    hitVideoButton->OnVideoShowEnded.Add(this, &ForceMeterScreen::HitVideo_OnVideoShowEnded);
}

void ForceMeterScreen::SetReward(const RewardList& rewards) {
    currentReward = rewards;
    restRewardToReceive = rewards;
    SetSkipTerm(IngameData::Settings().commonRewardSettings->nothingReceivedSkipKey);
    // Both lists must be filled by now, because the stage is worked out from their sizes.
    RefreshHitButton(ActualStageIndex());
    OnRewardSetted.Raise(currentReward);
}

void ForceMeterScreen::Show() {
    RewardReceiveScreen::Show();
    // The way out starts closed and its text unseen. ShowNextButton opens it after a hit has
    // filled its segment; in a visit where one hit takes all, it is not opened.
    nextButton->SetInteractable(false);
    skipText->SetAlpha(0.0f);
    if (IsRewardDataScene()) {
        for (IdleEffect& effect : rewardDataSceneIdleEffects) effect.CreateAndPlayEffect();
    }
    SoundManager::Instance()->PlayOneShot(AudioKeys::Ui::SHOPENTER);
    CommonEvents::SendLevelStart(DescribeAsLevel());
}

void ForceMeterScreen::Hide() {
    // A visit ends once. A last reward still due when the player leaves is held, and the teardown grants it.
    if (std::exchange(isHidden, true)) return;
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    for (IdleEffect& effect : rewardDataSceneIdleEffects) effect.StopEffect();
    hitButtonIdleEffect.StopEffect();
    DeinitializeButtons();
    CommonEvents::SendLevelFinish(DescribeAsLevel(), {.result = "close", .time = SecondsOpen(), .progress = 100});
    RewardReceiveScreen::Hide();
}

void ForceMeterScreen::Deinitialize() {
    // A hit that was paid for is the player's, however soon the screen goes.
    if (std::exchange(isHitHeld, false)) ForceMeterController::HitRewards().GrantHeld();
    // The machine's events belong to classes and outlive this screen, so a subscription left here
    // would still point at it after it is gone.
    ForcemeterAnimationComponent::OnProgressFinishFill.RemoveAll(this);
    ForcemeterRewardComponent::OnRewardApplied.RemoveAll(this);
    ForcemeterAnimationComponent::OnShouldApplyReward.RemoveAll(this);
    hitVideoButton->OnVideoShowEnded.RemoveAll(this);
    hitVideoButton->Deinitialize();
    hitVideoButton->DeinitializeButtons();
    Localization::OnLanguageChanged.RemoveAll(this);
    currentReward.clear();
    restRewardToReceive.clear();
    Hud()->DeinitializeCurrencyRefresh();
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    Tweens::Kill(this);
    // Torn down in the middle of a hit, it must not leave the screens deaf.
    EventSystemController::SetSystemEnabled(true, this);
    RewardReceiveScreen::Deinitialize();
}

void ForceMeterScreen::InitializeButtons() {
    // If the buttons are set up again during a visit, hasHit keeps a used free hit from coming
    // back, and isHidden keeps the tap off once the visit has ended.
    if (!hasHit && !isHidden) hitButton->OnClick.AddOnce(this, &ForceMeterScreen::HitButton_OnClick);
    nextButton->OnClick.AddOnce(this, &ForceMeterScreen::NextButton_OnClick);
}

void ForceMeterScreen::DeinitializeButtons() {
    hitButton->OnClick.RemoveAll(this);
    nextButton->OnClick.RemoveAll(this);
    hitVideoButton->DeinitializeButtons();
}

// Finds the reward by address, not by content, so equal rewards on two segments keep their own
// positions. The elements come from Machine_OnRewardApplied; before that, or for a reward without
// an element, the result is a default vector.
Vector3 ForceMeterScreen::GetCurrencyStartPosition(const RewardData* reward) const {
    for (const ForcemeterRewardElement* element : elements) {
        if (element != nullptr && element->RewardData().get() == reward)
            return TransformUtility::WorldToUiPosition(element->IconCurrencyPosition());
    }
    return {};
}

// With five rewards and three left the stage is 2, which is also the index of the next reward.
// After the last one is taken it is 5, one past the end, and an empty list gives -1 where one hit
// takes all. Callers can't index currentReward with it unchecked.
int ForceMeterScreen::ActualStageIndex() const {
    if (IsRewardDataScene()) return static_cast<int>(currentReward.size()) - 1;
    return static_cast<int>(currentReward.size() - restRewardToReceive.size());
}

bool ForceMeterScreen::IsRewardDataScene() const {
    // Without a level context the visit counts as an ordinary one, with one reward for each hit.
    const LevelContext* context = GameServices::Instance()->LevelEnvironment()->Context();
    return context != nullptr && context->isProposalSceneFromRewardData;
}

LevelEventInfo ForceMeterScreen::DescribeAsLevel() const {
    return ProposalScreenSteps::DescribeAsLevel(AnalyticsName);
}

void ForceMeterScreen::SetSkipTerm(std::string_view term) const {
    ProposalScreenSteps::SetSkipTerm(*skipText, term);
}

void ForceMeterScreen::RefreshHitButton(int stage) {
    EffectManager::Instance()->PlaySystemOnce(EffectKeys::FxGUIDynamometerButtonHitChange, {}, {}, hitButton->transform,
                                              TransformMode::Local, MonitorEffectType::LevelUnload);
    // StartHit asks for the stage after the hit, so on the last of five rewards this gets 5. The
    // change effect has played by then, but the text and the animator trigger stay as they are.
    if (stage >= std::ssize(currentReward)) return;
    SetButtonText(stage);
    if (hitButtonAnimator) hitButtonAnimator->SetTrigger(uiSettings->FindButtonAnimationTriggerKey(stage));
}

void ForceMeterScreen::SetButtonText(int stage) {
    const std::string term = uiSettings->FindButtonKey(stage);
    hitButtonText->SetText(term.empty() ? std::string() : Localization::Translate(term));
    // The stage may lie outside the list, and then the icon keeps its state. Where one hit takes
    // all, the icon is off whatever the reward says, since that hit is the free tap.
    if (stage >= 0 && stage < std::ssize(currentReward) && currentReward[stage] && adsIcon) {
        adsIcon->SetActive(!IsRewardDataScene() && currentReward[stage]->IsForVideo());
    }
}

// Rewards and claims are parallel lists. An ordinary hit holds just the front reward, under the
// claim of its stage. If the list is empty or its front is null, nothing is held and isHitHeld is
// not set, so the later grant has nothing to release.
void ForceMeterScreen::HoldHitRewards() {
    RewardList rewards;
    std::vector<std::string> claims;
    if (IsRewardDataScene()) {
        // One hit takes them all, named by their places in the visit.
        rewards = restRewardToReceive;
        // For a visit named v with three rewards the claims are v:0, v:1 and v:2. Without a name
        // each claim is empty, which still keeps the two lists the same length.
        for (std::size_t index = 0; index < rewards.size(); ++index)
            claims.push_back(VisitClaimName().empty() ? std::string() : VisitClaimName() + ":" + std::to_string(index));
    } else if (!restRewardToReceive.empty() && restRewardToReceive.front()) {
        rewards = {restRewardToReceive.front()};
        claims = {OfferClaim(ActualStageIndex())};
    }
    if (rewards.empty()) return;
    OnOfferPaying.Raise();
    ForceMeterController::HitRewards().Hold(rewards, claims);
    isHitHeld = true;
}

void ForceMeterScreen::GrantHitRewards(const std::function<void()>& grant) {
    // No longer the screen's to grant before the grant runs, which may tear the screen down; the store forgets them,
    // in one commit with the grant, only after it.
    const bool wasHeld = std::exchange(isHitHeld, false);
    grant();
    // Reads the local copy, because the screen and its members may be gone after the grant.
    if (wasHeld) ForceMeterController::HitRewards().Release();
}

void ForceMeterScreen::StartHit() {
    // Paid for by now, with a tap or a video: kept before the hammer swings.
    HoldHitRewards();
    // Locked until the machine reports back through Machine_OnShouldApplyReward or
    // Machine_OnProgressFinishFill, so that no tap lands while a hit runs.
    EventSystemController::SetSystemEnabled(false, this);
    const int stage = ActualStageIndex();
    RefreshHitButton(stage + 1);
    // RefreshHitButton has just put up the next stage's text along with its trigger. This puts the
    // current text back, and DisableHitButton changes it once the button has faded: a hit at stage
    // 1 fires the trigger of 2, shows text 1 during the fade, then text 2.
    SetButtonText(stage);
    if (const CameraShakeSettings::Shake* shake = uiSettings->FindShakeAnimation(stage))
        IngameCamera::Instance()->Shake(*shake, true);
    if (stage > 0) HideNextButton();
    DisableHitButton(stage + 1);
    OnShouldPlayHitAnimation.Raise(stage);
}

void ForceMeterScreen::HideNextButton() {
    nextButton->SetInteractable(false);
    // Where one hit takes all, StartHit passes the last stage and so can get here on the first
    // hit. The text was never faded in, so there is nothing to fade out.
    if (IsRewardDataScene()) return;
    // A fade-in still running would write the same alpha, and its end would make the button
    // interactable again.
    Tweens::Kill(skipText.Get());
    IngameData::Settings().commonRewardSettings->ForcemeterSkipRootAlphaAnimation().Play(
        {skipText.Get(), &UiText::SetAlpha}, skipText.Get(), nullptr, true);
}

// Plays forward the animation that HideNextButton plays with its last argument true. The button
// takes taps only when the fade has ended.
void ForceMeterScreen::ShowNextButton() {
    nextButton->SetInteractable(false);
    Tweens::Kill(skipText.Get());
    IngameData::Settings().commonRewardSettings->ForcemeterSkipRootAlphaAnimation().Play(
        {skipText.Get(), &UiText::SetAlpha}, skipText.Get(), {this, [this] { nextButton->SetInteractable(true); }});
}

void ForceMeterScreen::DisableHitButton(int nextStage) {
    hitButton->SetInteractable(false);
    Tweens::Kill(hitButtonCanvasGroup.Get());
    hitButtonBackAnimation.Play(
        {hitButtonCanvasGroup.Get(), [group = hitButtonCanvasGroup.Get()](float alpha) { group->alpha = alpha; }},
        hitButtonCanvasGroup.Get(), {this, [this, nextStage] { SetButtonText(nextStage); }}, true);
    hitButtonIdleEffect.StopEffect();
}

// The counterpart of DisableHitButton. The old fade is killed first so that two don't write one
// alpha, and taps count only from the end of the new one.
void ForceMeterScreen::EnableHitButton() {
    Tweens::Kill(hitButtonCanvasGroup.Get());
    hitButtonBackAnimation.Play(
        {hitButtonCanvasGroup.Get(), [group = hitButtonCanvasGroup.Get()](float alpha) { group->alpha = alpha; }},
        hitButtonCanvasGroup.Get(), {this, [this] { hitButton->SetInteractable(true); }});
    hitButtonIdleEffect.CreateAndPlayEffect();
}

void ForceMeterScreen::HitButton_OnClick() {
    // Only the first hit is free; from now on the same button asks for a video.
    hitButton->OnClick.Remove(this, &ForceMeterScreen::HitButton_OnClick);
    hasHit = true;
    hitVideoButton->InitializeButtons();
    StartHit();
}

void ForceMeterScreen::HitVideo_OnVideoShowEnded(AdActionResultType result) {
    // Any other result changes nothing here: the stage stays as it was and its reward stays in the
    // list.
    if (result == AdActionResultType::Success && !isHidden) StartHit();
}

void ForceMeterScreen::NextButton_OnClick() {
    nextButton->OnClick.Remove(this, &ForceMeterScreen::NextButton_OnClick);
    Hide();
}

void ForceMeterScreen::Machine_OnRewardApplied(const std::vector<Ref<ForcemeterRewardElement>>& rewardElements) {
    elements = rewardElements;
}

void ForceMeterScreen::Machine_OnShouldApplyReward(int) {
    // Where one hit takes all, Machine_OnProgressFinishFill does both the unlocking and the grant.
    if (IsRewardDataScene()) return;
    EventSystemController::SetSystemEnabled(true, this);
    const float delay = uiSettings->skinRewardOpenDelay;
    // A visit with fewer rewards than segments has nothing to grant here; it closes as after its last one.
    if (restRewardToReceive.empty()) {
        Scheduler::Instance()->CallMethodWithDelay(this, {this, [this] { Hide(); }}, delay);
        return;
    }
    std::shared_ptr<RewardData> reward = restRewardToReceive.front();
    // Taken off the list before the grant, so from here on ActualStageIndex already counts this
    // reward as received.
    restRewardToReceive.erase(restRewardToReceive.begin());
    if (restRewardToReceive.empty()) {
        // The list no longer has the reward, so lastReward carries it through the delay. isHitHeld
        // stays set meanwhile: if Hide cancels the call, Deinitialize still finds the reward held.
        lastReward = std::move(reward);
        Scheduler::Instance()->CallMethodWithDelay(this, {this, &ForceMeterScreen::GrantLast}, delay);
        return;
    }
    // One less, because the reward is already off the list. With five rewards and three left at
    // the hit, it was held under stage 2; now two are left, the stage is 3, and 3 - 1 names the
    // same claim. The claim object lives until the function returns, and so through the grant.
    const Journal::Claim claim(OfferClaim(ActualStageIndex() - 1));
    GrantHitRewards([&] { OnShouldApplyReward(reward); });
}

void ForceMeterScreen::GrantLast() {
    // Emptied as it is read, so the reward can't be granted from here twice. A null reward was not
    // held either, and the screen just closes.
    const std::shared_ptr<RewardData> reward = std::exchange(lastReward, nullptr);
    if (!reward) return Hide();
    // The same claim as at the hit: with one of five rewards left, the stage was 5 - 1 = 4, the
    // last index.
    const Journal::Claim claim(OfferClaim(static_cast<int>(currentReward.size()) - 1));
    // Made outside the grant's lambda, where the screen is plainly not null: the callback's check of its owner
    // inside the lambda made the analyzer take the screen there for null.
    const Callback<> hide{this, [this] { Hide(); }};
    GrantHitRewards([&] { OnShouldApplyReward(reward, hide); });
}

void ForceMeterScreen::Machine_OnProgressFinishFill(int) {
    EventSystemController::SetSystemEnabled(true, this);
    if (IsRewardDataScene()) {
        for (IdleEffect& effect : rewardDataSceneIdleEffects) effect.StopEffect();
        // The list is emptied before the grant starts. The whole list goes out under the visit's
        // name, from which HoldHitRewards built the single claims.
        const RewardList all = std::exchange(restRewardToReceive, {});
        const Callback<> hide{this, [this] { Hide(); }};
        GrantHitRewards([&] { OnShouldApplyReward(all, hide, VisitClaimName()); });
        return;
    }
    SetSkipTerm(IngameData::Settings().commonRewardSettings->somethingReceivedSkipKey);
    // Empty means that the last reward is already taken; GrantLast or the delayed Hide closes the
    // visit, so neither button comes back.
    if (restRewardToReceive.empty()) return;
    ShowNextButton();
    EnableHitButton();
}

void ForceMeterScreen::Localization_OnLanguageChanged() {
    // Sets only the text and the icon. RefreshHitButton would also play the change effect and fire
    // the animator trigger, though no stage has changed.
    SetButtonText(ActualStageIndex());
}

}  // namespace Inkvale
