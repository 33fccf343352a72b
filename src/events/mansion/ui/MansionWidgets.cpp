/*
 * Implements two mansion widgets: one offers hammers for currency or a video, the other shows and
 * claims a room's income. Neither adds anything to a balance: each raises OnShouldReceiveReward
 * and leaves the granting to subscribers. Payouts are raised while a Journal::Claim is alive, and
 * its name identifies the period or purchase being paid. The hammer widget rests its video button
 * on a RealtimeTimer, while the income widget recomputes its amount from the room's timer on a
 * looped refresh. In both, Initialize must run before the buttons are connected, because the click
 * handlers use what it sets up.
 */
#include "events/mansion/ui/MansionWidgets.h"

#include <cmath>

#include <fmt/core.h>

#include "ads/AdPlaceKeys.h"
#include "core/abtest/AbTestData.h"
#include "core/abtest/IAbTestService.h"
#include "core/input/EventSystemController.h"
#include "core/keys/AudioKeys.h"
#include "core/keys/EffectKeys.h"
#include "core/keys/PrefsKeys.h"
#include "core/services/GameServices.h"
#include "core/timers/RealtimeTimer.h"
#include "core/utils/FloatExtension.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/base/Journal.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/UiText.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "events/EventLookups.h"
#include "events/mansion/MansionLinks.h"
#include "events/mansion/MansionRewardController.h"
#include "events/mansion/MansionRewardPackSettings.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "gameflow/proposal/IProposalService.h"
#include "gameflow/proposal/result/CurrencyProposal.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/video/RewardedVideoButton.h"

namespace Inkvale {

namespace {

/// How many packs of hammers were bought for gems.
constexpr auto HammersBoughtKey = "mansion_hammers_bought_count";

// Looks the controller up on each call instead of keeping a pointer. The result is dereferenced at
// once, so the mansion income has to exist whenever this is called.
MansionRewardController& Income() {
    return *EventLookups::MansionIncome(*GameServices::Instance()->ProposalService());
}

// Makes text fields optional: a layout that leaves one unset just shows nothing there.
void SetText(UiText* text, std::string_view value) {
    if (text != nullptr) text->SetText(value);
}

}  // namespace

void UiMansionHammerPropose::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    // Only references set in the scene are visited. The settings, the timer and the initialized
    // flag are run-time state that Initialize fills.
    visit("root", root);
    visit("currencyButton", currencyButton);
    visit("currencyButtonPriceText", currencyButtonPriceText);
    visit("forCurrencyData", forCurrencyData);
    visit("forVideoData", forVideoData);
    visit("adsButton", adsButton);
    visit("disabledRewardedVideoRoot", disabledRewardedVideoRoot);
    visit("timerText", timerText);
}

// In seconds, read from the test data at each call, so a changed value takes effect when the next
// rest is started.
float UiMansionHammerPropose::TimerCooldown() {
    return GameServices::Instance()->AbTestService()->CommonData().mansionHammersProposeSecondsCooldown;
}

void UiMansionHammerPropose::Initialize() {
    settings = MansionLinks::Get().Get();
    // Each pack is optional; without one, its texts keep whatever the layout contains.
    if (settings->hammersForCurrencyData) {
        SetText(forCurrencyData.text.Get(),
                "+" + FloatExtension::ToShortFormat(settings->hammersForCurrencyData->value));
        SetText(currencyButtonPriceText.Get(), FloatExtension::ToShortFormat(settings->hammersForCurrencyData->price));
    }
    if (settings->hammersForVideoData)
        SetText(forVideoData.text.Get(), "+" + FloatExtension::ToShortFormat(settings->hammersForVideoData->value));
    if (adsButton) {
        adsButton->Initialize(AdsVideoPlaceKeys::MansionHammers, AdModule::RewardedVideo);
        // Connected here and not in InitializeButtons, so a result that arrives while the buttons
        // are disconnected is still handled. Deinitialize removes it.
        adsButton->OnVideoShowEnded.Add(this, &UiMansionHammerPropose::AdsButton_OnVideoShowEnded);
    }
    refreshTimer = Make<RealtimeTimer>(PrefsKeys::Proposal::MansionHammerProposeTimer, true);
    // Attached before the timer is initialized, so a rest that ends at any point from then on
    // brings the video button back.
    refreshTimer->SetTimeOverCallback({this, &UiMansionHammerPropose::RefreshVisual});
    refreshTimer->Initialize();
    // Set only after the timer exists, since Update uses this flag to decide whether to write the
    // countdown.
    isInitialized = true;
    RefreshVisual();
}

void UiMansionHammerPropose::Update() {
    if (isInitialized && timerText && refreshTimer) timerText->SetText(refreshTimer->ConvertTime(converter));
}

void UiMansionHammerPropose::Deinitialize() {
    // Cleared first, so Update stops writing the countdown before the timer is shut down. The
    // timer object itself is kept until the next Initialize replaces it.
    isInitialized = false;
    if (adsButton) {
        adsButton->OnVideoShowEnded.RemoveAll(this);
        adsButton->Deinitialize();
    }
    if (refreshTimer) refreshTimer->Deinitialize();
}

void UiMansionHammerPropose::InitializeButtons() {
    if (adsButton) adsButton->InitializeButtons();
    if (currencyButton) currencyButton->OnClick.Add(this, &UiMansionHammerPropose::CurrencyButton_OnClick);
}

void UiMansionHammerPropose::DeinitializeButtons() {
    if (adsButton) adsButton->DeinitializeButtons();
    if (currencyButton) currencyButton->OnClick.RemoveAll(this);
}

void UiMansionHammerPropose::SetEnabled(bool isEnabled) {
    if (root) root->SetActive(isEnabled);
}

void UiMansionHammerPropose::RefreshVisual() {
    const bool isResting = refreshTimer && refreshTimer->IsTimerActive();
    if (adsButton) adsButton->sceneObject->SetActive(!isResting);
    if (disabledRewardedVideoRoot) disabledRewardedVideoRoot->SetActive(isResting);
}

void UiMansionHammerPropose::AdsButton_OnVideoShowEnded(AdActionResultType result) {
    // The effect plays for every result, including a failed video; the check below guards only the
    // reward and the rest period.
    if (adsButton) {
        EffectManager::Instance()->PlaySystemOnce(EffectKeys::FxGUICottageGetHammersClick, {}, {}, adsButton->transform,
                                                  TransformMode::Local);
    }
    if (result != AdActionResultType::Success) return;
    // Has to come before the claim is named. Otherwise the name would carry the start of the
    // previous period and equal the one already used for that period's video.
    refreshTimer->Start(TimerCooldown());
    refreshTimer->Initialize();
    // One video a period: the period that it starts, stored with it, names it.
    const Journal::Claim claim(Journal::IsOpen() ? "mansion:hammers:video:" + refreshTimer->StartTime().ToString()
                                                 : std::string());
    // Raised while the claim is in scope, so whatever the subscribers do during this call falls
    // under its name.
    OnShouldReceiveReward.Raise(settings->hammersForVideoData);
    RefreshVisual();
}

void UiMansionHammerPropose::CurrencyButton_OnClick() {
    // Buttons and input are off while the purchase is proposed, so a second tap in that time
    // cannot begin another one. Both are restored below whether or not a pack exists or is paid
    // for.
    DeinitializeButtons();
    EventSystemController::SetSystemEnabled(false, this);
    // The callback holds its own share of the pack, so the reward raised is the very one whose
    // price was asked.
    const std::shared_ptr<CurrencyReward> pack = settings->hammersForCurrencyData;
    if (pack) {
        Make<CurrencyProposal>(pack->price, pack->priceType, GameServices::Instance()->PlayerStatisticService())
            ->Propose({this, [this, pack](bool isPaid) {
                           // Leaving before the counter is touched keeps the numbering free of
                           // purchases that were never paid.
                           if (!isPaid) return;
                           // The hammers may rightly be bought again and again: each purchase is counted in the
                           // save, in the frame that pays for it, and its number names what it pays.
                           const int bought = CustomPreferenceStore::GetInt(HammersBoughtKey) + 1;
                           // With 4 stored, this purchase writes 5 and its claim is named
                           // mansion:hammers:bought:5. Writing before the reward is raised keeps
                           // the next purchase from reusing the number.
                           CustomPreferenceStore::SetInt(HammersBoughtKey, bought);
                           const Journal::Claim claim(
                               Journal::IsOpen() ? "mansion:hammers:bought:" + std::to_string(bought) : std::string());
                           OnShouldReceiveReward.Raise(pack);
                       }});
    }
    InitializeButtons();
    EventSystemController::SetSystemEnabled(true, this);
    if (currencyButton) {
        EffectManager::Instance()->PlaySystemOnce(EffectKeys::FxGUICottageGetHammersClick, {}, {},
                                                  currencyButton->transform, TransformMode::Local);
    }
}

// Matches by address, not by content: only the pack objects held by the settings are found, and a
// copy with equal values is not. When nothing matches, or the pack's icon is unset, position is
// zeroed and the result is false.
bool UiMansionHammerPropose::TryFindReward(const RewardData* reward, Vector3& position) const {
    if (settings && reward == settings->hammersForCurrencyData.get() && forCurrencyData.icon) {
        position = forCurrencyData.icon->Position();
        return true;
    }
    if (settings && reward == settings->hammersForVideoData.get() && forVideoData.icon) {
        position = forVideoData.icon->Position();
        return true;
    }
    position = {};
    return false;
}

void RewardButtonInfo::Fields(FieldVisitor& visit) {
    visit("rewardCountText", rewardCountText);
    visit("root", root);
    visit("progressBarImage", progressBarImage);
}

void RewardButtonInfo::Enable() {
    if (root) root->SetActive(true);
}

// Bar and text are emptied along with hiding, so the look does not reappear with old numbers
// before SetProgress fills it.
void RewardButtonInfo::Disable() {
    if (root) root->SetActive(false);
    if (progressBarImage) progressBarImage->fillAmount = 0.0f;
    if (rewardCountText) rewardCountText->SetText("");
}

void UiMansionRewardPropose::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("root", root);
    visit("claimButton", claimButton);
    visit("currencyRewardRoot", currencyRewardRoot);
    visit("perHourRewardCountText", perHourRewardCountText);
    visit("perHourRewardCountTextRoot", perHourRewardCountTextRoot);
    visit("availableRewardButtonInfo", availableRewardButtonInfo);
    visit("unavailableRewardButtonInfo", unavailableRewardButtonInfo);
    visit("progressBarAnimation", progressBarAnimation);
}

void UiMansionRewardPropose::Initialize() {
    // Made once and then reused as the holder of the claimable amount. It must be a different
    // object from the one RefreshReward fetches as the maximum; zeroing a shared one would wipe
    // out the maximum too.
    if (!currencyReward) {
        currencyReward = Income().RewardForRoom(roomIndex);
        if (currencyReward) currencyReward->value = 0.0f;
    }
    // Covers all rooms, not just the one shown, and runs on every Initialize.
    for (int index = 0; index < MansionRewardController::RoomsCount; ++index) {
        if (Income().IsOldUser(index)) Income().MarkRewardApplied(index);
    }
    // Built on the first Initialize only; later ones restart the same timer.
    if (!loopedInvokeTimer) loopedInvokeTimer.emplace(Callback<>{this, &UiMansionRewardPropose::RefreshReward}, 1.0f);
    loopedInvokeTimer->Start();
    RefreshReward();
    // A drain cut off by Deinitialize may not have reached its callback. Without this reset the
    // flag could stay false and ClaimButton_OnClick would keep returning early.
    wasClaimingApplied = true;
    availableRewardButtonInfo.Disable();
    unavailableRewardButtonInfo.Disable();
    // Both looks are now hidden, and forgetting the current one makes the next RefreshReward
    // enable the right look instead of finding it already selected.
    currentRewardButtonInfo = nullptr;
}

void UiMansionRewardPropose::Deinitialize() {
    if (loopedInvokeTimer) loopedInvokeTimer->Stop();
    // Stops a running drain, which was started with this widget as its owner.
    Tweens::Kill(this);
}

void UiMansionRewardPropose::InitializeButtons() {
    if (claimButton) claimButton->OnClick.Add(this, &UiMansionRewardPropose::ClaimButton_OnClick);
}

void UiMansionRewardPropose::DeinitializeButtons() {
    if (claimButton) claimButton->OnClick.RemoveAll(this);
}

void UiMansionRewardPropose::SetEnabled(bool isEnabled) {
    if (root) root->SetActive(isEnabled);
}

void UiMansionRewardPropose::SetupRoom(int index) {
    // The claimable reward object is kept across rooms; the refresh overwrites its currency type
    // and amount. Before the first Initialize that object is missing, so the call stores the room
    // and its maximum and stops there.
    roomIndex = index;
    RefreshReward();
}

// A period whose length is not positive counts as over; a period under an hour names no hourly amount.
void UiMansionRewardPropose::RefreshReward() {
    currencyRewardMax = Income().RewardForRoom(roomIndex);
    // Leaves canClaim and everything displayed as the last complete refresh set them.
    if (!currencyRewardMax || !currencyReward) return;
    const RealtimeTimer* timer = Income().GetRefreshTimer(roomIndex);
    const bool isRunning = timer != nullptr && timer->IsTimerActive();
    const double total = isRunning ? (timer->FinishTime() - timer->StartTime()).TotalSeconds() : 0.0;
    // Clamped so that a timer still marked active past its finish cannot push progress above 1.
    const double left = isRunning ? std::max(0.0, timer->TimeLeft().TotalSeconds()) : 0.0;
    const float max = currencyRewardMax->value;
    // Rounded down to whole hours: a period of 5400 seconds counts as one hour, so a maximum of 90
    // is shown as 90 per hour. Zero hours gives a rate of 0, which hides the text below.
    const int wholeHours = static_cast<int>(total / 3600.0);
    rewardCountPerHour = wholeHours > 0 ? static_cast<int>(max / static_cast<float>(wholeHours)) : 0;
    // With a period of 28800 seconds, 7200 left and a maximum of 400, progress is 0.75, the
    // claimable amount 300 and the hourly rate 50.
    const float progress = total > 0.0 ? static_cast<float>((total - left) / total) : 1.0f;
    currencyReward->currencyType = currencyRewardMax->currencyType;
    // Rounded down, so only whole units can be claimed; 0.75 of a maximum of 1 gives 0 and the
    // button stays off.
    currencyReward->value = std::floor(max * progress);
    // While a claim's drain runs, rewardProgress belongs to the animation. Overwriting it on a
    // refresh would make the bar jump to the new period's value.
    if (wasClaimingApplied) rewardProgress = progress;
    canClaim = currencyReward->value > 0.0f;

    SwitchLook(canClaim ? &availableRewardButtonInfo : &unavailableRewardButtonInfo);
    if (claimButton) claimButton->SetInteractable(canClaim);
    SetProgress(rewardProgress);
    if (perHourRewardCountTextRoot) perHourRewardCountTextRoot->SetActive(rewardCountPerHour > 0);
    SetText(perHourRewardCountText.Get(), std::to_string(rewardCountPerHour));
}

void UiMansionRewardPropose::SwitchLook(RewardButtonInfo* look) {
    // Refreshes come repeatedly; without this check the look would be cleared and enabled again
    // each time. The argument must not be null, as it is enabled unconditionally.
    if (currentRewardButtonInfo == look) return;
    if (currentRewardButtonInfo != nullptr) currentRewardButtonInfo->Disable();
    currentRewardButtonInfo = look;
    currentRewardButtonInfo->Enable();
}

void UiMansionRewardPropose::SetProgress(float progress) {
    // Stored before the check, so the value survives even when there is no look to draw it on yet.
    rewardProgress = progress;
    if (!currencyRewardMax || currentRewardButtonInfo == nullptr) return;
    // Derived from the displayed progress, not from the claimable amount, so the number falls
    // together with the bar during a drain. At 0.75 of 400 the text is 300/400.
    valueToDisplay = static_cast<int>(std::floor(currencyRewardMax->value * rewardProgress));
    SetText(currentRewardButtonInfo->rewardCountText.Get(),
            fmt::format("{}/{}", valueToDisplay, static_cast<int>(currencyRewardMax->value)));
    if (currentRewardButtonInfo->progressBarImage)
        currentRewardButtonInfo->progressBarImage->fillAmount = rewardProgress;
}

void UiMansionRewardPropose::ClaimButton_OnClick() {
    // The second condition blocks another claim until the drain of the previous one has finished.
    if (!canClaim || !wasClaimingApplied) return;
    wasClaimingApplied = false;
    // SetupRoom may change roomIndex while the drain runs; the copy makes OnClaimEnd name the room
    // that was claimed.
    const int room = roomIndex;
    {
        // Named before the claim starts the room's next period.
        const Journal::Claim claim(Income().IncomeClaim(room));
        OnClaimStart.Raise(room);
        // Subscribers receive the widget's own reward object, which RefreshReward refills further
        // down. A handler that needs the claimed amount has to read it during this call.
        OnShouldReceiveReward.Raise(currencyReward);
    }
    // The income and the room's next period reach the file together, before the drain that shows them.
    CustomPreferenceStore::Commit();
    if (claimButton) {
        EffectManager::Instance()->PlaySystemOnce(EffectKeys::FxGUIButtonNextClick, {}, {}, claimButton->transform,
                                                  TransformMode::Local);
    }
    SoundManager::Instance()->PlayOneShot(AudioKeys::Ingame::CHALLENGE_PROGRESSBAR_VERTICAL);
    // A copy, so the begin value set for this claim does not alter the configured animation.
    FactorAnimation drain = progressBarAnimation;
    drain.SetupBeginValue(rewardProgress);
    // Each step redraws through SetProgress. The callback lifts the claim lock before raising
    // OnClaimEnd, so a handler that refreshes the widget already gets the real progress.
    drain.Play({this, &UiMansionRewardPropose::SetProgress}, this, {this, [this, room] {
                                                                        wasClaimingApplied = true;
                                                                        OnClaimEnd.Raise(room);
                                                                    }});
    // Updates the amount and the button for the new period at once, while the lock keeps the bar
    // with the drain.
    RefreshReward();
}

bool UiMansionRewardPropose::TryFindReward(const RewardData*, Vector3& position) const {
    // The reward is ignored and the answer is always true: any reward flies from the currency root
    // or, if that is unset, from the widget itself.
    position = currencyRewardRoot ? currencyRewardRoot->Position() : transform->Position();
    return true;
}

}  // namespace Inkvale
