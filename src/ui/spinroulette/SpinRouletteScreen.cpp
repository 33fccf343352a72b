/*
 * Runs the roulette wheel, its spin buttons and the granting of what it wins. A free, paid or
 * video spin goes through SpinForReward, which picks the reward, has the controller hold it and
 * turns the wheel; OnSpun then applies the reward and brings the buttons back. When the controller
 * renews the rewards, the screen stops listening to it, makes a refresh spin, at once or after the
 * running spin, and listens again when that ends. Wheel tweens and the delayed refresh use spinId,
 * so that stopping the button fade or timer bounce, which use the screen itself, leaves the wheel
 * turning.
 */
#include "ui/spinroulette/SpinRouletteScreen.h"

#include "ads/AdPlaceKeys.h"
#include "core/keys/AudioKeys.h"
#include "core/lifecycle/BehaviourLifecycle.h"
#include "core/screen/AnimationKeys.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "core/utils/FloatExtension.h"
#include "core/vibration/IngameVibrationType.h"
#include "core/vibration/VibrationManager.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/base/Journal.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Localize.h"
#include "engine/text/UiText.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/scheduling/Scheduler.h"
#include "gameflow/proposal/IProposalService.h"
#include "gameflow/proposal/result/CurrencyProposal.h"
#include "gameflow/proposal/spinroulette/SkeletonRouletteElement.h"
#include "gameflow/proposal/spinroulette/SpinRouletteController.h"
#include "presentation/hud/UiHudTop.h"
#include "presentation/screens/UiScreenManager.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/video/RewardedVideoButton.h"
#include "ui/menu/main/UiMainMenuScreen.h"

namespace Inkvale {

namespace {

Ref<UiMainMenuScreen> MainMenu() {
    return Ui::UiScreenManager::Instance()->LoadedScreen<UiMainMenuScreen>(ScreenType::MainMenu);
}

void SetActive(const auto& component, bool isActive) {
    if (component) component->sceneObject->SetActive(isActive);
}

}  // namespace

void SpinRouletteScreen::Fields(FieldVisitor& visit) {
    RewardReceiveScreen::Fields(visit);
    visit("closeButton", closeButton);
    visit("reloadTimer", reloadTimer);
    visit("rouletteWheelSprite", rouletteWheelSprite);
    visit("elements", elements);
    visit("timeForNextRefreshText", timeForNextRefreshText);
    visit("timeCaptionText", timeCaptionText);
    visit("gemsForSpinText", gemsForSpinText);
    visit("buttonsCanvasGroup", buttonsCanvasGroup);
    visit("freeSpinButton", freeSpinButton);
    visit("currencySpinButton", currencySpinButton);
    visit("adsSpinButton", adsSpinButton);
    visit("buttonsAnimator", buttonsAnimator);
    visit("idleShineEffect", idleShineEffect);
    visit("idleShineFrameEffect", idleShineFrameEffect);
    visit("idleSpinEffect", idleSpinEffect);
    visit("rotateTransform", rotateTransform);
    visit("idleSpinEffectFadeAnimation", idleSpinEffectFadeAnimation);
    visit("idleSpinEffectAppearAnimation", idleSpinEffectAppearAnimation);
}

void SpinRouletteScreen::Initialize(ViewCallbacks callbacks) {
    RewardReceiveScreen::Initialize(std::move(callbacks));
    controller = GameServices::Instance()->ProposalService()->SpinRouletteController();
    // A new id for each Initialize, shared by the wheel's tween and the delayed refresh spin.
    spinId = Guid::NewGuid();
    Hud()->InitializeCurrencyRefresh();
    // It stands in for the menu's, which it hides, and lists the same balances.
    Hud()->SetupExcludedTypes({CurrencyType::MansionHammers, CurrencyType::RollBones});
    Hud()->RefreshCurrencyVisual(0.0f);
    BehaviourLifecycle::OnUpdate.Add(this, &SpinRouletteScreen::BehaviourLifecycle_OnUpdateTimerBounce);
    BehaviourLifecycle::OnUpdate.Add(this, &SpinRouletteScreen::BehaviourLifecycle_OnUpdateTimerText);
    SubscribeController();
    idleShineEffect.CreateAndPlayEffect();
    idleShineFrameEffect.CreateAndPlayEffect();
    // The same setting is the price that CurrencySpinButton_OnClick charges.
    gemsForSpinText->SetText(FloatExtension::ToShortFormat(Settings().gemsForSpin));
    adsSpinButton->Initialize(AdsVideoPlaceKeys::SpinRoulette, AdModule::RewardedVideo);
    adsSpinButton->OnVideoShowEnded.Add(this, &SpinRouletteScreen::AdsSpinButton_OnVideoShowEnded);
}

void SpinRouletteScreen::Deinitialize() {
    // A win that its spin did not get to grant is the player's all the same.
    if (std::exchange(spinningReward, nullptr) && controller) controller->GrantHeldSpinReward();
    Hud()->DeinitializeCurrencyRefresh();
    BehaviourLifecycle::OnUpdate.RemoveAll(this);
    UnsubscribeController();
    // The three keys cover different tweens: spinId the wheel, the screen the button fade and the
    // timer bounce, and the effect's address its appearing and fading.
    Tweens::Kill(spinId);
    Tweens::Kill(this);
    Tweens::Kill(&idleSpinEffect);
    // Under spinId a refresh spin may be waiting, and under the screen a delayed SetReward or
    // Hide. Neither may run on a screen that is shut down.
    Scheduler::Instance()->UnscheduleAllMethodForTarget(spinId);
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    currentReward.clear();
    for (SkeletonRouletteElement* element : elements) {
        if (element != nullptr) element->Deinitialize();
    }
    adsSpinButton->DeinitializeButtons();
    adsSpinButton->Deinitialize();
    adsSpinButton->OnVideoShowEnded.RemoveAll(this);
    RewardReceiveScreen::Deinitialize();
}

void SpinRouletteScreen::Show() {
    RewardReceiveScreen::Show();
    if (const auto menu = MainMenu()) menu->HideUiHudTop();
    // A player who is here for a single reward gets no close button; the screen hides itself after
    // the spin.
    closeButton->sceneObject->SetActive(!IsOneReward());
    RefreshUi();
    SoundManager::Instance()->PlayOneShot(AudioKeys::Ui::SHOPENTER);
}

void SpinRouletteScreen::Hide() {
    // Undoes what Show did to the menu's HUD. The menu may not be loaded, hence the test.
    if (const auto menu = MainMenu()) menu->ShowUiHudTop();
    idleShineEffect.StopEffect();
    idleShineFrameEffect.StopEffect();
    idleSpinEffect.StopEffect();
    RewardReceiveScreen::Hide();
}

void SpinRouletteScreen::InitializeButtons() {
    adsSpinButton->InitializeButtons();
    closeButton->OnClick.AddOnce(this, &SpinRouletteScreen::CloseButton_OnClick);
    freeSpinButton->OnClick.AddOnce(this, &SpinRouletteScreen::FreeSpinButton_OnClick);
    currencySpinButton->OnClick.AddOnce(this, &SpinRouletteScreen::CurrencySpinButton_OnClick);
}

void SpinRouletteScreen::DeinitializeButtons() {
    adsSpinButton->DeinitializeButtons();
    closeButton->OnClick.RemoveAll(this);
    freeSpinButton->OnClick.RemoveAll(this);
    currencySpinButton->OnClick.RemoveAll(this);
}

void SpinRouletteScreen::SetReward(const RewardList& rewards) {
    currentReward = rewards;
    // Rewards and segments are paired by index, and the shorter list sets the end: with 8 elements
    // and 6 rewards, the last 2 elements keep what they had. An empty slot is skipped but still
    // uses up its reward, so the later indices stay in step.
    for (std::size_t i = 0; i < elements.size() && i < rewards.size(); ++i) {
        if (elements[i] != nullptr) elements[i]->SetupReward(rewards[i]);
    }
    RefreshVisual();
}

void SpinRouletteScreen::SetReward(const RewardList& rewards, float delay) {
    // The list is captured by value, as the caller's may be gone when the delay ends.
    Scheduler::Instance()->CallMethodWithDelay(this, {this, [this, rewards] { SetReward(rewards); }}, delay, false);
}

void SpinRouletteScreen::RefreshVisual() {
    for (int i = 0; i < std::ssize(elements); ++i) {
        if (elements[i] == nullptr) continue;
        elements[i]->RefreshVisual(*controller->Settings());
        elements[i]->SetBackColor(controller->FindSegmentColor(i));
    }
}

// Offers either the free button or the two paid ones. A single-reward visit always shows the free
// button and hides the timer. Otherwise the timer shows, with the free button while a free spin is
// available and the currency and video buttons once it is not.
void SpinRouletteScreen::RefreshUi() {
    const bool isOneReward = IsOneReward();
    const bool isFree = controller->IsFreeSpinAvailable();
    reloadTimer->SetActive(!isOneReward);
    SetActive(freeSpinButton, isOneReward || isFree);
    SetActive(currencySpinButton, !isOneReward && !isFree);
    SetActive(adsSpinButton, !isOneReward && !isFree);
    RefreshTimeCaption();
}

void SpinRouletteScreen::SpinForReward(bool isFreeSpin, Callback<std::shared_ptr<RewardData>> callback) {
    // The buttons stop listening before anything else, so a second click cannot start another spin
    // on top of this one.
    DeinitializeButtons();
    FadeButtons(false);
    HideElementWinEffect();
    SoundManager::Instance()->PlayOneShot(AudioKeys::Ui::WHEEL_START);
    SoundManager::Instance()->PlayOneShot(AudioKeys::Ui::WHEEL_WIN_FLYING_COLLECT);

    const RewardList available = Settings().SelectAvailableRewardData(currentReward);
    std::shared_ptr<RewardData> received =
        Settings().GetRandomSpinReward(controller->ShowsCount() - 1, available, isFreeSpin);
    int index = -1;
    for (int i = 0; i < std::ssize(elements) && received; ++i) {
        // Compares pointers, not contents. The chosen reward must be the same object that
        // SetReward gave to the element, so a copy made during the selection would not be found.
        if (elements[i] != nullptr && elements[i]->RewardData() == received) {
            index = i;
            break;
        }
    }
    if (index >= 0) lastWinElement = elements[index];

    // Kept in the same frame as the spin's price, so that a kill can lose neither without the other.
    if (std::exchange(spinningReward, received)) controller->GrantHeldSpinReward();
    if (received) controller->HoldSpinReward(received.get());
    Spin(index, Settings().rewardSpinSettings, {this, [this, received, callback] { OnSpun(received, callback); }});
}

// By value: the caller's copy lives in the spin's callback, which may be let go while the reward is applied.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void SpinRouletteScreen::OnSpun(std::shared_ptr<RewardData> received, Callback<std::shared_ptr<RewardData>> callback) {
    VibrationManager::Play(IngameVibrationType::RouletteEnd);
    SoundManager::Instance()->PlayOneShot(AudioKeys::Ui::WHEEL_SECTOR_WIN);
    if (lastWinElement) lastWinElement->ShowWinEffect();
    if (received) {
        // From here the apply below grants the win. Were this still set, a Deinitialize in the
        // meantime would grant it a second time.
        spinningReward = nullptr;
        // Lives to the end of this block, so it spans both the apply and the release of the held
        // win.
        const Journal::Claim claim(controller->SpinClaim());
        OnShouldApplyReward(received, {this, [this, received] { AfterApply(received); }}, false);
        // Forgetting the win commits the store, and with it the grant: the other way round, a kill in between would
        // lose the win.
        controller->ReleaseSpinReward();
        SoundManager::Instance()->PlayOneShot(AudioKeys::Ui::WHEEL_WIN_FLYING_COLLECT);
    }
    RefreshVisual();
    // A single-reward visit ends here: AfterApply hides the screen, so the buttons stay off and
    // the callback is not called.
    if (IsOneReward()) return;
    InitializeButtons();
    FadeButtons(true);
    callback(received);
}

void SpinRouletteScreen::AfterApply(const std::shared_ptr<RewardData>& received) {
    if (!IsOneReward()) return;
    // A currency reward keeps the screen open for the set delay; any other kind schedules the hide
    // with a delay of 0.
    const float delay = received->Type() == RewardType::Currency ? Settings().hideRewardSceneDelay : 0.0f;
    Scheduler::Instance()->CallMethodWithDelay(this, {this, [this] { Hide(); }}, delay, false);
}

void SpinRouletteScreen::SpinForRefresh() {
    // The bounce takes itself off OnUpdate once it has played, and this arms it for the next
    // period. Removing first keeps it from being added twice if it had not yet played.
    BehaviourLifecycle::OnUpdate.Remove(this, &SpinRouletteScreen::BehaviourLifecycle_OnUpdateTimerBounce);
    BehaviourLifecycle::OnUpdate.Add(this, &SpinRouletteScreen::BehaviourLifecycle_OnUpdateTimerBounce);
    HideElementWinEffect();
    // A spin for a reward would cut this one short, and with it the return of the refresh's listeners.
    DeinitializeButtons();
    FadeButtons(false);
    // The wheel comes to rest on the segment that won last, or on segment 0 if nothing has been
    // won yet.
    const int index =
        lastWinElement ? static_cast<int>(std::ranges::find(elements, lastWinElement) - elements.begin()) : 0;
    Spin(index, Settings().refreshSpinSettings, {this, &SpinRouletteScreen::OnRefreshSpun});
}

void SpinRouletteScreen::OnRefreshSpun() {
    // The switch to the free button is needed only if the paid ones were showing, that is, if the
    // free spin had been used before the refresh.
    if (wasFreeSpinUsed && buttonsAnimator)
        buttonsAnimator->SetTrigger(AnimationKeys::SpinRouletteScreen::ChangeSpinButtonsToFree);
    InitializeButtons();
    FadeButtons(true);
    // Pairs with the unsubscribing in Controller_OnRewardRefreshed. Until this point a further
    // refresh goes unheard by the screen.
    SubscribeController();
}

void SpinRouletteScreen::Spin(int index, const SpinRouletteSettings::SpinSettings& spinSettings, Callback<> callback) {
    if (Tweens::IsTweening(spinId)) {
        Tweens::Kill(spinId);
        CustomDebug::Log("Possible bug can be here.");
    }

    Tweens::Kill(&idleSpinEffect);
    idleSpinEffect.CreateAndPlayEffect();
    // The effect is already playing, but stays invisible until the appear animation raises its
    // alpha.
    idleSpinEffect.SetAlpha(0.0f);
    const Callback<float> setAlpha{this, [this](float alpha) { idleSpinEffect.SetAlpha(alpha); }};
    // Worked on as a copy, so that the durations and delays of this spin do not overwrite the
    // animation set up in the field.
    FactorAnimation appear = idleSpinEffectAppearAnimation;
    appear.SetupDuration(spinSettings.fxShowDuration);
    appear.SetupDelay(spinSettings.fxShowDelay);
    appear.Play(setAlpha, &idleSpinEffect);
    FactorAnimation fade = idleSpinEffectFadeAnimation;
    fade.SetupDuration(spinSettings.fxHideDuration);
    fade.SetupDelay(spinSettings.fxHideDelay);
    // Started together with the appearing, so fxHideDelay counts from the start of the spin and
    // not from the end of the appear. Both use the effect's address as their id, so the kill above
    // stops either.
    fade.Play(setAlpha, &idleSpinEffect, {this, [this] { idleSpinEffect.StopEffect(); }});

    Callback<> onEnd = std::move(callback);
    // Added after the caller's own callback, so a finished reward spin is settled before a refresh
    // is planned. The exchange clears the flag, so one waiting refresh leads to one refresh spin.
    onEnd += {this, [this] {
                  if (!std::exchange(isRefreshWaitingForSpin, false)) return;
                  Scheduler::Instance()->CallMethodWithDelay(spinId, {this, &SpinRouletteScreen::SpinForRefresh},
                                                             Settings().refreshDelayForSpinningState, false);
              }};
    // With this mode an angle beyond 360 is turned in full: from 0, an angle of 765 means two
    // whole turns and 45 degrees more, not a short move to 45.
    Tweens::LocalRotate(rotateTransform, Vector3(0.0f, 0.0f, controller->AngleForSegment(index)),
                        spinSettings.rotateDuration, RotateMode::FastBeyond360)
        .SetEase(spinSettings.spinCurve)
        .SetId(spinId)
        .OnComplete(std::move(onEnd));
}

void SpinRouletteScreen::HideElementWinEffect() {
    if (lastWinElement) lastWinElement->HideWinEffect();
}

void SpinRouletteScreen::StopElementWinEffect() {
    if (lastWinElement) lastWinElement->StopWinEffect();
}

// Finds the segment by the reward's address and returns where its currency icon is. If no element
// holds the reward, or it has no such icon, the result is a default Vector3.
Vector3 SpinRouletteScreen::GetCurrencyStartPosition(const RewardData* reward) const {
    for (const SkeletonRouletteElement* element : elements) {
        if (element != nullptr && element->RewardData().get() == reward && element->IconCurrencyTransform())
            return element->IconCurrencyTransform()->Position();
    }
    return {};
}

Sprite* SpinRouletteScreen::RouletteWheelSprite() const {
    return rouletteWheelSprite ? rouletteWheelSprite->sprite.Get() : nullptr;
}

void SpinRouletteScreen::SetRouletteWheelSprite(Sprite* sprite) {
    // A null sprite is ignored, so the wheel keeps the picture it has.
    if (rouletteWheelSprite && sprite != nullptr) rouletteWheelSprite->sprite = sprite;
}

bool SpinRouletteScreen::IsSpinning() const {
    // True for reward spins and refresh spins alike, but not during the delay before a waiting
    // refresh, when no tween is running yet.
    return Tweens::IsTweening(spinId);
}

const SpinRouletteSettings& SpinRouletteScreen::Settings() const {
    return *IngameData::Settings().spinRouletteSettings;
}

bool SpinRouletteScreen::IsOneReward() const {
    return controller->ShouldGetOnlyOneReward();
}

void SpinRouletteScreen::FadeButtons(bool isIn) {
    // Stops a fade in the other direction, which would fight over the same alpha. The timer bounce
    // uses the same id and is stopped too.
    Tweens::Kill(this);
    // One animation serves both ways; the last argument is true when the buttons are to fade out.
    Settings().buttonsBlendAnimation.Play({this, &SpinRouletteScreen::SetButtonsAlpha}, this, nullptr, !isIn);
}

void SpinRouletteScreen::SetButtonsAlpha(float alpha) {
    for (CanvasGroup* group : buttonsCanvasGroup) {
        if (group != nullptr) group->alpha = alpha;
    }
}

void SpinRouletteScreen::SubscribeController() {
    controller->OnPreRewardRefresh.Add(this, &SpinRouletteScreen::Controller_OnPreRewardRefresh);
    controller->OnRewardRefreshed.Add(this, &SpinRouletteScreen::Controller_OnRewardRefreshed);
}

void SpinRouletteScreen::UnsubscribeController() {
    // Deinitialize also comes through here, and it allows for a screen that has no controller.
    if (!controller) return;
    controller->OnPreRewardRefresh.RemoveAll(this);
    controller->OnRewardRefreshed.RemoveAll(this);
}

void SpinRouletteScreen::BehaviourLifecycle_OnUpdateTimerText(float) {
    timeForNextRefreshText->SetText(controller->TimeUi());
    RefreshTimeCaption();
}

void SpinRouletteScreen::RefreshTimeCaption() {
    if (!timeCaptionText) return;
    // While the free spin waits, the timer brings only a new wheel; once it is used, it brings the next free spin.
    const std::string_view term =
        controller->IsFreeSpinAvailable() ? "loc_spin_roulette_next_wheel" : "loc_spin_roulette_next_free";
    // This runs on every update, so the term is set only when it differs.
    if (timeCaptionText->Term() != term) timeCaptionText->SetTerm(term);
}

void SpinRouletteScreen::BehaviourLifecycle_OnUpdateTimerBounce(float) {
    if (!controller->ShouldPlayTimerAnimation()) return;
    // The bounce plays once per period; SpinForRefresh adds the listener again.
    BehaviourLifecycle::OnUpdate.Remove(this, &SpinRouletteScreen::BehaviourLifecycle_OnUpdateTimerBounce);
    Transform* timer = timeForNextRefreshText->transform;
    Settings().timerBounceAnimation.Play({this, [timer](Vector3 scale) { timer->SetLocalScale(scale); }}, this);
}

void SpinRouletteScreen::Controller_OnPreRewardRefresh() {
    // Noted before the rewards are renewed, since OnRefreshSpun needs to know how things stood in
    // the old period.
    wasFreeSpinUsed = !controller->IsFreeSpinAvailable();
}

void SpinRouletteScreen::Controller_OnRewardRefreshed() {
    Tweens::Kill(this);
    // The kill above may have stopped the bounce halfway, so the timer is put back to the scale
    // the bounce starts from.
    timeForNextRefreshText->transform->SetLocalScale(Settings().timerBounceAnimation.beginValue);
    UnsubscribeController();
    // With the wheel at rest the refresh spin starts now. Otherwise the flag leaves it to the end
    // of the running spin, so the player still sees what was won.
    if (!IsSpinning()) return SpinForRefresh();
    Scheduler::Instance()->UnscheduleAllMethodForTarget(spinId);
    isRefreshWaitingForSpin = true;
}

void SpinRouletteScreen::FreeSpinButton_OnClick() {
    // The button stays a moment after its spin, while it gives way to the paid ones.
    if (!IsOneReward() && !controller->IsFreeSpinAvailable()) return;
    // Marked at the click rather than when the wheel stops, so a spin that is cut short has still
    // been used.
    controller->MarkSpinedFree();
    SpinForReward(true,
                  {this, [this](const std::shared_ptr<RewardData>&) {
                       // All three are made active so that the animator can swap the free button
                       // for the paid ones; RefreshUi had left the paid ones inactive. This runs
                       // after the spin, and not on a single-reward visit.
                       SetActive(freeSpinButton, true);
                       SetActive(currencySpinButton, true);
                       SetActive(adsSpinButton, true);
                       if (buttonsAnimator)
                           buttonsAnimator->SetTrigger(AnimationKeys::SpinRouletteScreen::ChangeSpinButtonsFromFree);
                   }});
}

void SpinRouletteScreen::CurrencySpinButton_OnClick() {
    const float price = IngameData::Settings().spinRouletteSettings->gemsForSpin;
    const auto proposal =
        Make<CurrencyProposal>(price, CurrencyType::Premium, GameServices::Instance()->PlayerStatisticService());
    proposal->Propose({this, [this](bool isPaid) {
                           if (!isPaid) return;
                           // Once the gems are paid, a video still being requested is called off,
                           // so that it does not interrupt this spin or start another.
                           adsSpinButton->CancelAdShowRequest();
                           SpinForReward(false, nullptr);
                       }});
}

void SpinRouletteScreen::AdsSpinButton_OnVideoShowEnded(AdActionResultType result) {
    // Any other result, such as a video that did not play to its end, gives no spin and leaves the
    // buttons as they are.
    if (result == AdActionResultType::Success) SpinForReward(false, {this, [](const std::shared_ptr<RewardData>&) {}});
}

}  // namespace Inkvale
