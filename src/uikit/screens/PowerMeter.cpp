/*
 * Runs the screen side of a three-hit reward meter: it counts hits, picks the rewards, switches
 * the buttons and pays out. A hit is counted first and then announced with PowerMeterOnHitStart,
 * which hides the buttons. When PowerMeterOnHitFinish comes back, the reward is shown in an unlock
 * popup, and the closing of that popup pays it and brings up the button for the next hit, or hides
 * the screen after the third. The count lives in a PowerMeterService that the screen makes and
 * shares with its meter, so both work from the same number.
 */
#include "uikit/screens/PowerMeter.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/ui/controls/Button.h"
#include "foundation/contracts/ISoundManager.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/services/Services.h"
#include "uikit/items/UiPopupType.h"
#include "uikit/managers/IUiManager.h"
#include "uikit/rewards/RewardsPool.h"
#include "uikit/screens/MoneyWidget.h"
#include "uikit/screens/PowerMeterController.h"
#include "uikit/screens/RewardedVideoButtons.h"
#include "uikit/screens/UiPopupUnlock.h"

namespace Inkvale::UiKit {

// The check comes before the count, so a refused call changes nothing: with maxHits at 3, the
// fourth call returns false and hits stays 3.
bool PowerMeterService::TryHit() {
    if (!CanHit()) return false;
    ++hits;
    return true;
}

// Returns exactly three entries, and the reward of hit n is at index n - 1. An entry can be null
// when the host has no reward for that slot, so readers must test it.
std::vector<std::shared_ptr<Reward>> BuildPowerMeterRewards(const IPowerMeterSettings& settings) {
    const bool skip = settings.ShouldSkipReservedReward();
    const bool reserve = settings.ShouldReserveReward();
    const std::shared_ptr<Reward> first = Reward::CreateFromPool(PowerMeterController::RewardsPoolSlot1,
                                                                 settings.GetRewardPoolListsSlot(0), skip, reserve);
    const std::shared_ptr<Reward> second = Reward::CreateFromPool(PowerMeterController::RewardsPoolSlot2,
                                                                  settings.GetRewardPoolListsSlot(1), skip, reserve);
    if (first && second) return {settings.CurrencyReward(), first, second};
    // A single pool item goes to the third level, whichever pool slot gave it, and the second
    // level takes the host's slot 1. With no pool item, the host's slot 2 fills the third level.
    std::shared_ptr<Reward> last = first ? first : second;
    if (!last) last = settings.GetRewardForSlot(2);
    return {settings.CurrencyReward(), settings.GetRewardForSlot(1), last};
}

void PowerMeterScreenBase::Fields(FieldVisitor& visit) {
    UiScreen::Fields(visit);
    visit("moneyCounter", moneyCounter);
    visit("closeButton", closeButton);
    visit("freeHitButton", freeHitButton);
    visit("superHitRewardedButton", superHitRewardedButton);
    visit("megaHitRewardedButton", megaHitRewardedButton);
    visit("hitSoundSettings", hitSoundSettings);
    visit("hitSoundDelays", hitSoundDelays);
}

// The other methods use these five members without a null test, so missing content has to fail
// here.
void PowerMeterScreenBase::CheckContent() {
    UiScreen::CheckContent();
    if (!closeButton || !freeHitButton || !superHitRewardedButton || !megaHitRewardedButton || !moneyCounter)
        throw ContentError("the power meter needs its counter, its close button and its three hit buttons");
}

// Null settings are accepted and leave powerMeterSettings empty, which is why this class tests it
// before each use. Settings of another type throw.
void PowerMeterScreenBase::Initialize(const IScreenSettings* settings, IScreenStateEvents* stateEvents) {
    UiScreen::Initialize(settings, stateEvents);
    const auto* meter = dynamic_cast<const IPowerMeterSettings*>(settings);
    if (settings != nullptr && meter == nullptr)
        throw std::invalid_argument("The power meter needs IPowerMeterSettings");
    powerMeterSettings = Share(meter);
}

// Handlers are removed before they are added, so enabling twice in a row does not make one video
// result count as two hits.
void PowerMeterScreenBase::OnEnable() {
    UiScreen::OnEnable();
    freeHitButton->OnClick.AddOnce(this, &PowerMeterScreenBase::FreeHitButton_OnClick);
    closeButton->OnClick.AddOnce(this, &PowerMeterScreenBase::CloseButton_OnClick);
    superHitRewardedButton->OnRewardedVideoButtonShow.RemoveAll(this);
    superHitRewardedButton->OnRewardedVideoButtonShow.Add(
        this, &PowerMeterScreenBase::SuperHitRewardedButton_OnRewardedVideoButtonShow);
    megaHitRewardedButton->OnRewardedVideoButtonShow.RemoveAll(this);
    megaHitRewardedButton->OnRewardedVideoButtonShow.Add(
        this, &PowerMeterScreenBase::MegaHitRewardedButton_OnRewardedVideoButtonShow);
    superHitRewardedButton->OnSkipButtonClick.RemoveAll(this);
    superHitRewardedButton->OnSkipButtonClick.Add(this,
                                                  &PowerMeterScreenBase::SuperHitRewardedButton_OnSkipButtonClick);
    megaHitRewardedButton->OnSkipButtonClick.RemoveAll(this);
    megaHitRewardedButton->OnSkipButtonClick.Add(this, &PowerMeterScreenBase::MegaHitRewardedButton_OnSkipButtonClick);
    // The old tokens are given up before they are overwritten, otherwise the earlier subscriptions
    // could no longer be ended.
    EventDispatcher::Unsubscribe(onHitStartToken);
    EventDispatcher::Unsubscribe(onHitFinishToken);
    onHitStartToken =
        EventDispatcher::Subscribe<PowerMeterOnHitStart>(this, &PowerMeterScreenBase::PowerMeter_OnHitStart);
    onHitFinishToken =
        EventDispatcher::Subscribe<PowerMeterOnHitFinish>(this, &PowerMeterScreenBase::PowerMeter_OnHitFinish);
}

// Undoes each subscription of OnEnable. The tokens are emptied as well, so the Unsubscribe at the
// next OnEnable has no old subscription to refer to.
void PowerMeterScreenBase::OnDisable() {
    UiScreen::OnDisable();
    freeHitButton->OnClick.Remove(this, &PowerMeterScreenBase::FreeHitButton_OnClick);
    closeButton->OnClick.Remove(this, &PowerMeterScreenBase::CloseButton_OnClick);
    superHitRewardedButton->OnRewardedVideoButtonShow.RemoveAll(this);
    megaHitRewardedButton->OnRewardedVideoButtonShow.RemoveAll(this);
    superHitRewardedButton->OnSkipButtonClick.RemoveAll(this);
    megaHitRewardedButton->OnSkipButtonClick.RemoveAll(this);
    EventDispatcher::Unsubscribe(onHitStartToken);
    EventDispatcher::Unsubscribe(onHitFinishToken);
    onHitStartToken = {};
    onHitFinishToken = {};
}

// Takes the number of hits already made, which also selects the next button: 0 shows the free one,
// 1 the super one, 2 the mega one. At 3 no button matches and the screen hides itself.
void PowerMeterScreenBase::UpdateUi(int hits) {
    HideButtons();
    ShowButtons(hits);
    if (hits >= 3) Hide();
}

void PowerMeterScreenBase::ShowButtons(int hits) {
    freeHitButton->sceneObject->SetActive(hits == 0);
    superHitRewardedButton->sceneObject->SetActive(hits == 1);
    megaHitRewardedButton->sceneObject->SetActive(hits == 2);
}

void PowerMeterScreenBase::HideButtons() {
    freeHitButton->sceneObject->SetActive(false);
    superHitRewardedButton->sceneObject->SetActive(false);
    megaHitRewardedButton->sceneObject->SetActive(false);
}

// Both ways out end here, leaving early and the payout of the third hit, so the host's callback
// runs for either.
void PowerMeterScreenBase::Hide() {
    if (const Ref<IUiManager> ui = UiManager()) ui->Hide(ItemType().type);
    if (powerMeterSettings) powerMeterSettings->OnScreenHide()();
}

// Both video requests are stopped before the screen is hidden, whichever of them is on show.
void PowerMeterScreenBase::Leave() {
    superHitRewardedButton->StopRewardRequest();
    megaHitRewardedButton->StopRewardRequest();
    Hide();
}

// Every hit, free or paid by a video, passes through here. Calling it with no service or with all
// hits used throws, so the buttons must be offered only while a hit is left.
void PowerMeterScreenBase::Hit() {
    if (!powerMeterService || !powerMeterService->TryHit())
        throw std::logic_error("The power meter has no hit left to give");
    // TryHit has already raised the count, so the first hit reads 1 and plays sound 0, while the
    // event below carries the 1 itself.
    PlayHitSound(powerMeterService->Hits() - 1);
    EventDispatcher::Dispatch(PowerMeterOnHitStart{{}, powerMeterService->Hits()});
}

// Any result but Success leaves the count and the buttons as they are.
void PowerMeterScreenBase::SuperHitRewardedButton_OnRewardedVideoButtonShow(AdActionResultType result) {
    if (result == AdActionResultType::Success) Hit();
}

void PowerMeterScreenBase::MegaHitRewardedButton_OnRewardedVideoButtonShow(AdActionResultType result) {
    if (result == AdActionResultType::Success) Hit();
}

// The manager is looked up on first use and again whenever the kept reference is empty. It is held
// as an Object, so each call casts it back to the interface; the result can be null.
ISoundManager* PowerMeterScreenBase::SoundManager() {
    if (!soundManager) soundManager = LifetimeOf(Services::SoundManager().Get()).Get();
    return dynamic_cast<ISoundManager*>(soundManager.Get());
}

// Sounds and delays are matched by index, and a hit without a sound is silent. The delay list may
// be shorter: with two sounds and one delay, the first hit waits and the second plays at once.
void PowerMeterScreenBase::PlayHitSound(int index) {
    if (index < 0 || index >= static_cast<int>(hitSoundSettings.size())) return;
    // Copied because the lambda may run after this method has returned.
    const SoundSettings sound = hitSoundSettings[static_cast<std::size_t>(index)];
    const auto play = [this, sound] {
        if (ISoundManager* manager = SoundManager(); manager != nullptr && sound.soundClip)
            manager->AddSoundAndPlay(sound.soundKey, sound.soundClip);
    };
    if (index < static_cast<int>(hitSoundDelays.size())) {
        Tweens::DelayedCall(hitSoundDelays[static_cast<std::size_t>(index)], {this, play}).SetId(this);
    } else {
        play();
    }
}

// The base has no reward list, so it gives a default Reward for any index; PowerMeterScreen
// overrides this with the meter's list.
std::shared_ptr<Reward> PowerMeterScreenBase::GetRewardItem(int) {
    return Make<Reward>();
}

// The buttons stay hidden until UpdateUi runs after the payout, so a new hit cannot be started
// from them while this one is playing.
void PowerMeterScreenBase::PowerMeter_OnHitStart(const PowerMeterOnHitStart&) {
    HideButtons();
}

// Only shows the reward; nothing is paid yet. The popup is requested even when the reward is null,
// since its close callback is what moves the screen on.
void PowerMeterScreenBase::PowerMeter_OnHitFinish(const PowerMeterOnHitFinish& notice) {
    const std::shared_ptr<Reward> reward = GetRewardItem(notice.hitCount - 1);
    PopupUnlockSettings unlock;
    if (reward) {
        unlock.rewardAmount = reward->Amount;
        unlock.rewardSprite = reward->Icon;
        unlock.rewardObject = reward->PreviewObject;
    }
    unlock.onScreenHide = {this, &PowerMeterScreenBase::RewardTicketsPanel_OnPrepareClose};
    CreatePopupUnlock(unlock);
}

void PowerMeterScreenBase::CreatePopupUnlock(const IScreenSettings& settings) {
    if (const Ref<IUiManager> ui = UiManager()) ui->Show(UiPopupType::Unlock, &settings);
}

// Pays the reward of the latest hit. The count cannot have moved since the popup was requested
// unless a new hit was made, so hits - 1 is the same index the popup used.
void PowerMeterScreenBase::RewardTicketsPanel_OnPrepareClose() {
    const int hits = Hits();
    const std::shared_ptr<Reward> reward = GetRewardItem(hits - 1);
    if (reward && reward->Type == RewardType::Content) {
        if (IRewardsPool* pool = RewardsPool::Service()) pool->MarkAsReceived(reward->Id);
    }
    if (powerMeterSettings && reward) powerMeterSettings->OnRewardGet(reward);
    // The money is read after OnRewardGet, so that an amount the host adds there is already in the
    // new total.
    if (powerMeterSettings) moneyCounter->SetValueWithBounce(powerMeterSettings->GetMoney());
    UpdateUi(hits);
}

void PowerMeterScreen::Fields(FieldVisitor& visit) {
    PowerMeterScreenBase::Fields(visit);
    visit("powerMeterController", powerMeterController);
}

void PowerMeterScreen::CheckContent() {
    PowerMeterScreenBase::CheckContent();
    if (!powerMeterController) throw ContentError("the power meter needs its \"powerMeterController\"");
}

// The base call must come first because it sets powerMeterSettings, which is required here
// although the base accepts null.
void PowerMeterScreen::Initialize(const IScreenSettings* settings, IScreenStateEvents* stateEvents) {
    PowerMeterScreenBase::Initialize(settings, stateEvents);
    if (!powerMeterSettings) throw std::invalid_argument("The power meter needs its settings");
    moneyCounter->Initialize(powerMeterSettings->GetMoney());
    superHitRewardedButton->Initialize(powerMeterSettings->Placement());
    megaHitRewardedButton->Initialize(powerMeterSettings->Placement());
    // A new service for each showing starts the count at 0. It has to exist before the meter is
    // initialized, because the meter keeps the same pointer and reads the count from it.
    powerMeterService = Make<PowerMeterService>();
    powerMeterController->Initialize(*powerMeterSettings, powerMeterService);
    UpdateUi(0);
}

// Reads the list the meter built in its own Initialize. An index outside it gives null, for
// example -1 when no hit has been made.
std::shared_ptr<Reward> PowerMeterScreen::GetRewardItem(int index) {
    const auto& rewards = powerMeterController->Rewards;
    if (index < 0 || index >= static_cast<int>(rewards.size())) return nullptr;
    return rewards[static_cast<std::size_t>(index)];
}

}  // namespace Inkvale::UiKit
