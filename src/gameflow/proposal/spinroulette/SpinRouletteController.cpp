/*
 * Runs the reward wheel: when it may be offered, which reward set it shows, when the free spin
 * returns and how a won reward survives a restart. The refresh timer raises the show count, and
 * OnShouldRefreshRoulette then stores the next set, gives back the free spin and restarts the
 * timer. A spin goes through HoldSpinReward first and GrantHeldSpinReward later; a reward still
 * held at the next start is granted on the first frame and kept as unseen. Much of the state lives
 * in preferences, so the order of writes and commits matters.
 */
#include "gameflow/proposal/spinroulette/SpinRouletteController.h"

#include "core/abtest/AbTestData.h"
#include "core/abtest/IAbTestService.h"
#include "core/keys/PrefsKeys.h"
#include "core/player/CurrencyTypeExtensions.h"
#include "core/services/IMusicService.h"
#include "core/settings/IngameData.h"
#include "core/statistics/ICommonStatisticsService.h"
#include "engine/base/Journal.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "foundation/scheduling/Scheduler.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"
#include "gameflow/proposal/rewards/RewardDataUtility.h"
#include "gameflow/proposal/spinroulette/SpinRouletteSettings.h"
#include "pets/currency/CoinLevelObjectSettings.h"
#include "presentation/screens/UiScreenManager.h"
#include "ui/spinroulette/SpinRouletteScreen.h"

namespace Inkvale {

namespace {

constexpr auto WasProposeTutorialShownKey = "was_spin_propose_tutorial_shown";
constexpr auto HeldSpinRewardKey = "spin_roulette_held_reward";
constexpr auto UnseenSpinRewardKey = "spin_roulette_unseen_reward";
constexpr auto SpinsCountKey = "spin_roulette_spins_count";
constexpr float OpenMusicVolume = 0.6f;

}  // namespace

SpinRouletteController::SpinRouletteController(SpinRouletteSettings* settings, IMusicService* musicService,
                                               IAbTestService* abTestService,
                                               ICommonStatisticsService* commonStatisticsService)
    : settings(settings),
      musicService(musicService),
      abTestService(abTestService),
      commonStatisticsService(commonStatisticsService),
      refreshTimer(Make<RealtimeTimer>(PrefsKeys::Proposal::SpinRouletteTimer, true)),
      lastRewards(PrefsKeys::Proposal::LastSpinRouletteReward),
      heldSpinReward(HeldSpinRewardKey) {
    // Weak, or the timer that the controller owns would keep it alive.
    refreshTimer->SetTimeOverCallback(Callback<>::Weak(this, &SpinRouletteController::OnTimerRefreshOver));
    refreshTimer->Initialize();
    // The registry is built inside the game's services, which a refresh reaches through the rewards and the screens.
    Scheduler::Instance()->CallMethodWithDelay(this, Callback<>::Weak(this, &SpinRouletteController::OnFirstFrame),
                                               0.0f, true);
}

SpinRouletteController::~SpinRouletteController() {
    refreshTimer->Deinitialize();
}

bool SpinRouletteController::IsMechanicAvailable() const {
    return abTestService->CommonData().isSpinRouletteProposalAvailable;
}

bool SpinRouletteController::IsEnoughLevelsFinished() const {
    return FinishedLevels() >= LevelsToOpen();
}

int SpinRouletteController::LevelsToOpen() const {
    return abTestService->CommonData().LevelToForceShowRouletteSpin;
}

bool SpinRouletteController::IsActive() const {
    return IsMechanicAvailable() && IsEnoughLevelsFinished() && WasRouletteOpened() && ShowsCount() > 0;
}

// Stays off while the forced proposal is due, so that the player does not get both prompts.
bool SpinRouletteController::ShouldShowAlert() const {
    return IsMechanicAvailable() && IsEnoughLevelsFinished() && !CanForcePropose() && IsFreeSpinAvailable();
}

std::string SpinRouletteController::TimeUi() const {
    return refreshTimer->ConvertTime(timerConverter);
}

bool SpinRouletteController::CanForcePropose() const {
    // Holds only at the exact count: with a threshold of 6 it can be true after level 6, but no
    // longer after level 7, even if the tutorial was never shown.
    return FinishedLevels() == abTestService->CommonData().LevelToForceShowRouletteSpin && IsMechanicAvailable() &&
           IsEnoughLevelsFinished() && !WasProposalTutorialShown();
}

bool SpinRouletteController::IsFreeSpinAvailable() const {
    // Defaults to true, so a player with nothing stored yet starts with a free spin.
    return CustomPreferenceStore::GetBool(PrefsKeys::Proposal::IsRouletteFreeSpinAvailable, true);
}

void SpinRouletteController::SetIsFreeSpinAvailable(bool value) {
    CustomPreferenceStore::SetBool(PrefsKeys::Proposal::IsRouletteFreeSpinAvailable, value);
}

bool SpinRouletteController::WasRouletteOpened() const {
    // The key appears with the first stored set, so its presence stands for a wheel that has been
    // filled at least once.
    return CustomPreferenceStore::HasKey(PrefsKeys::Proposal::LastSpinRouletteReward);
}

bool SpinRouletteController::WasProposalTutorialShown() const {
    return CustomPreferenceStore::GetBool(WasProposeTutorialShownKey);
}

void SpinRouletteController::SetWasProposalTutorialShown(bool value) {
    CustomPreferenceStore::SetBool(WasProposeTutorialShownKey, value);
}

DateTime SpinRouletteController::NextRefreshDate() const {
    return DateTime::Now() + refreshTimer->TimeLeft();
}

bool SpinRouletteController::ShouldPlayTimerAnimation() const {
    return refreshTimer->TimeLeft().TotalSeconds() <= settings->secondsRestToStartAnimateTimer;
}

Color SpinRouletteController::FindSegmentColor(int index) const {
    return settings->FindSegmentColor(index);
}

float SpinRouletteController::AngleForSegment(int index) const {
    return settings->AngleForSegment(index);
}

void SpinRouletteController::Propose(Callback<bool> onProposeHidded) {
    shouldGetOnlyOneReward = false;
    // A refused offer answers false here and shows no screen; an offer that is shown answers true
    // through the last callback.
    if (!IsMechanicAvailable() || !IsEnoughLevelsFinished()) return onProposeHidded(false);

    Ui::UiScreenManager::Instance()->ShowScreen(
        ScreenType::SpinRoulette, {this, [this](AnimatorView*) { musicService->SetMusicVolume(OpenMusicVolume); }},
        {this, [this](AnimatorView*) { musicService->SetMusicVolume(1.0f); }},
        {this,
         [this](AnimatorView* view) {
             auto* screen = dynamic_cast<SpinRouletteScreen*>(view);
             if (screen == nullptr) return;
             // Fills the store before the read below, which would otherwise find no set on the
             // very first opening.
             if (!WasRouletteOpened()) OnShouldRefreshRoulette();
             screen->SetReward(LastRewardData());
             screen->SetRouletteWheelSprite(settings->rouletteWheelSprite);
         }},
        {this, [onProposeHidded](AnimatorView*) { onProposeHidded(true); }});
}

// Shows a caller's own wheel: it tests no availability, leaves the stored set, the free spin and
// the timer alone, and does not touch the music.
void SpinRouletteController::InstantPropose(Callback<> hidedCallback, SpinRouletteSettings* pack, int showIndex,
                                            Callback<> proposalEndCallback) {
    shouldGetOnlyOneReward = true;
    const Ref<SpinRouletteSettings> wheel = pack;
    Ui::UiScreenManager::Instance()->ShowScreen(
        ScreenType::SpinRoulette, nullptr, {this, [hidedCallback](AnimatorView*) { hidedCallback(); }},
        {this,
         [wheel, showIndex](AnimatorView* view) {
             auto* screen = dynamic_cast<SpinRouletteScreen*>(view);
             if (screen == nullptr || !wheel) return;
             screen->SetReward(wheel->GetRewardPack(showIndex));
             screen->SetRouletteWheelSprite(wheel->rouletteWheelSprite);
         }},
        {this, [proposalEndCallback](AnimatorView*) { proposalEndCallback(); }});
}

void SpinRouletteController::MarkSpinedFree() {
    // Written before the event, so listeners already see the free spin as used.
    SetIsFreeSpinAvailable(false);
    OnFreeSpinned.Raise();
}

void SpinRouletteController::OnShouldRefreshRoulette() {
    // Listeners run while the old set and the old free-spin flag are still stored.
    OnPreRewardRefresh.Raise();
    SetLastRewardData(settings->GetRewardPack(ShowsCount() - 1));
    SetIsFreeSpinAvailable(true);

    const Ref<Ui::UiScreenManager> screens = Ui::UiScreenManager::InstanceIfExist();
    // The screen manager may not exist; then, as when the screen is not loaded, the timer restarts
    // at once with no animation to wait for.
    const Ref<SpinRouletteScreen> screen =
        screens ? screens->LoadedScreen<SpinRouletteScreen>(ScreenType::SpinRoulette) : nullptr;
    if (screen) {
        // The set read back is the player's own copy; the pack's records belong to the settings.
        RewardList rewards = LastRewardData();
        const CurrencyType replacement = IngameData::Settings().coinLevelObjectSettings->mansionReplacedCurrencyType;
        for (const auto& reward : rewards) {
            auto* currency = dynamic_cast<CurrencyReward*>(reward.get());
            // Only the type changes and the amount stays: 50 of a currency that cannot be shown
            // become 50 of the replacement.
            if (currency != nullptr && !CurrencyTypeExtensions::IsAvailableForShow(currency->currencyType))
                currency->currencyType = replacement;
        }
        // Stored again so that later reads of the set match what the screen shows.
        SetLastRewardData(rewards);
        screen->SetReward(rewards, settings->refreshRewardDelayForSpinningState);
        // The new countdown waits until the wheel has turned to the new set: a delay of 1 s and a
        // rotation of 2 s start it after 3 s.
        Scheduler::Instance()->CallMethodWithDelay(
            this, {this, &SpinRouletteController::RestartTimer},
            settings->refreshRewardDelayForSpinningState + settings->refreshSpinSettings.rotateDuration, false);
    } else {
        RestartTimer();
    }
    OnRewardRefreshed.Raise();
}

void SpinRouletteController::RestartTimer() {
    refreshTimer->Start(abTestService->CommonData().FreeRouletteSpinSeconds);
}

void SpinRouletteController::HoldSpinReward(const RewardData* reward) {
    // Going from 4 to 5 here makes this spin's claim spinroulette:spin:5, and as the number is
    // stored, a grant after a restart uses the same name.
    CustomPreferenceStore::SetInt(SpinsCountKey, CustomPreferenceStore::GetInt(SpinsCountKey) + 1);
    heldSpinReward.SetData(reward);
    // With the spin's price, before the wheel turns.
    CustomPreferenceStore::Commit();
}

std::string SpinRouletteController::SpinClaim() const {
    return Journal::IsOpen() ? "spinroulette:spin:" + std::to_string(CustomPreferenceStore::GetInt(SpinsCountKey))
                             : std::string();
}

void SpinRouletteController::ReleaseSpinReward() {
    // With the key gone HasHeldSpinReward is false, so a second grant call does nothing.
    CustomPreferenceStore::DeleteKey(HeldSpinRewardKey);
    CustomPreferenceStore::Commit();
}

void SpinRouletteController::GrantHeldSpinReward() {
    if (!HasHeldSpinReward()) return;
    OpenHeldSpinReward();
    // Forgotten after the grant, in the same commit.
    ReleaseSpinReward();
}

UnseenRewards SpinRouletteController::UnseenSpinRewards() {
    return UnseenRewards(UnseenSpinRewardKey);
}

void SpinRouletteController::GrantHeldSpinRewardAtStart() {
    if (!HasHeldSpinReward()) return;
    // Kept as unseen before ReleaseSpinReward commits, so the record and the removal of the held
    // reward go into the same commit.
    UnseenSpinRewards().Keep({OpenHeldSpinReward()});
    ReleaseSpinReward();
}

std::shared_ptr<RewardData> SpinRouletteController::OpenHeldSpinReward() const {
    std::shared_ptr<RewardData> reward = heldSpinReward.Data();
    // A named local, so the claim lasts until the function returns and covers Open.
    const Journal::Claim claim(SpinClaim());
    if (reward) reward->Open();
    return reward;
}

bool SpinRouletteController::HasHeldSpinReward() const {
    return CustomPreferenceStore::HasKey(HeldSpinRewardKey);
}

std::string_view SpinRouletteController::ShowsCountKey() const {
    return PrefsKeys::Proposal::SpinRouletteShowCounter;
}

int SpinRouletteController::FinishedLevels() const {
    return commonStatisticsService->LevelsFinishedCount();
}

void SpinRouletteController::OnFirstFrame() {
    // Goes first and outside the check below, so a held reward is granted whatever state the wheel
    // is in.
    GrantHeldSpinRewardAtStart();
    // A stored set in the legacy form is replaced at once instead of waiting for the timer. The
    // count check keeps the pack index from going below 0.
    if (ShowsCount() >= 1 && WasRouletteOpened() && RewardDataUtility::IsLegacyReward(LastRewardData()))
        OnShouldRefreshRoulette();
}

void SpinRouletteController::OnTimerRefreshOver() {
    refreshTimer->Stop();
    // Has to precede the refresh, which takes its pack index from the count less one: 3 becomes 4
    // and pack 3 is chosen.
    SetShowsCount(ShowsCount() + 1);
    OnShouldRefreshRoulette();
}

}  // namespace Inkvale
