#include "events/monopoly/MonopolyProposeController.h"

#include "core/abtest/AbTestData.h"
#include "core/abtest/IAbTestService.h"
#include "core/analytics/AnalyticHelper.h"
#include "core/keys/PrefsKeys.h"
#include "core/player/PlayerCurrencyData.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "engine/base/Journal.h"
#include "events/monopoly/MonopolySettings.h"
#include "events/monopoly/MonopolyVisualSettings.h"
#include "events/monopoly/ui/UiMonopolyScreen.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "gameflow/proposal/liveops/LiveOpsNames.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"
#include "gameflow/proposal/rewards/RewardDataMergeHelper.h"
#include "levels/LevelsManager.h"
#include "levels/transition/FromLevelToLevel.h"
#include "platform/Platform.h"
#include "platform/PreferenceStore.h"
#include "presentation/screens/UiScreenManager.h"

namespace Inkvale {

namespace Keys = PrefsKeys::Proposal;

namespace {

/// The moves that the throw under way has still to make, from the press that paid for it until its last landing.
constexpr auto HeldMovesKey = "monopoly_held_throw_moves";
/// The lap rewards that the board has reached and not yet granted, which it grants a moment after the landing.
constexpr auto HeldLapRewardsKey = "monopoly_held_lap_rewards";
/// What a start paid for the throw and the laps that a game closed or killed during them left, until it has been seen.
constexpr auto UnseenThrowRewardsKey = "monopoly_unseen_throw_rewards";

}  // namespace

MonopolyProposeController::MonopolyProposeController(MonopolySettings* settings, MonopolyVisualSettings* visualSettings,
                                                     IAbTestService* abTestService,
                                                     ICommonStatisticsService* commonStatisticsService,
                                                     IPlayerStatisticService* playerStatisticService)
    : LiveOpsProposeController("MonopolyProposeController", Keys::MonopolyMainKey,
                               MonopolySettings::LiveOpsProposeSettings(abTestService->CommonData()),
                               commonStatisticsService, playerStatisticService),
      settings(settings),
      visualSettings(visualSettings),
      abTestService(abTestService),
      adsRefreshTimer(Keys::MonopolyBonesProposeTimer, true),
      generatedLiveOpsRewardSerialization(Keys::LastMonopolyReward) {
    // A pause begun before a restart ends on time.
    if (adsRefreshTimer.IsTimerActive()) {
        adsRefreshTimer.SetTimeOverCallback(Callback<>::Weak(this, &MonopolyProposeController::InvokeAdsRefresh));
        adsRefreshTimer.Initialize();
    }
}

MonopolyProposeController::~MonopolyProposeController() = default;

HeldRewards MonopolyProposeController::HeldLapRewards() {
    return HeldRewards(HeldLapRewardsKey, UnseenThrowRewardsKey);
}

void MonopolyProposeController::Initialize() {
    HeldLapRewards().GrantAtStart();
    // The board stops the event's time when its last lap is in, and the pause begins when the board closes. Had the
    // game ended in between, neither timer would run now and the next event would start at once.
    if (WasFirstLiveOpsStarted() && !IsLiveOpsDurationRunning() && !IsLiveOpsReloading()) FinishAction();
    PayUnpaidCellRewardsAtStart();
    LiveOpsProposeController::Initialize();
    UiMonopolyScreen::OnShouldFinishLiveOps.Add(this, &MonopolyProposeController::FinishLiveOps);
}

// The board keeps the cell rewards of a throw until it pays them; a game that ended in between pays them at its next
// start.
void MonopolyProposeController::HoldThrow(int moves) {
    CustomPreferenceStore::SetInt(HeldMovesKey, moves);
    // With the bone that the throw cost, before the die is seen.
    CustomPreferenceStore::Commit();
}

void MonopolyProposeController::CountHeldMove() {
    CustomPreferenceStore::SetInt(HeldMovesKey, std::max(CustomPreferenceStore::GetInt(HeldMovesKey) - 1, 0));
}

void MonopolyProposeController::ForgetHeldThrow() {
    CustomPreferenceStore::DeleteKey(HeldMovesKey);
}

void MonopolyProposeController::PayUnpaidCellRewards() {
    PayUnpaidCellRewards([](const std::shared_ptr<RewardData>&) {});
}

void MonopolyProposeController::PayUnpaidCellRewardsAtStart() {
    // Each is kept as soon as it is granted, so that no commit on the way holds a grant without it.
    PayUnpaidCellRewards(
        [unseen = HeldLapRewards().Unseen()](const std::shared_ptr<RewardData>& reward) { unseen.Keep({reward}); });
}

void MonopolyProposeController::PayUnpaidCellRewards(const PaidCallback& paid) {
    RewardList rewards;
    if (CustomPreferenceStore::HasKey(Keys::MonopolyUnpaidCellRewards))
        rewards = RewardDataSerializationArray(Keys::MonopolyUnpaidCellRewards).Data();
    // The moves that the throw had still to make are made now, as the board would have: each reaches its cell, until
    // the last lap ends the event and the board with it.
    const int moves = CustomPreferenceStore::GetInt(HeldMovesKey);
    const RewardList cells = moves > 0 ? settings->GetCommonShowRewardPack() : RewardList{};
    const auto isOver = [this] {
        const std::vector<bool> laps = CollectedLapsReward(MonopolyLiveOpsDeskCounter());
        return !laps.empty() && laps.back();
    };
    const RewardList laps = moves > 0 ? GeneratedLiveOpsReward() : RewardList{};
    for (int move = 0; move < moves && !cells.empty() && !isOver(); ++move) {
        const std::vector<bool> reached = CollectedLapsReward(MonopolyLiveOpsDeskCounter());
        IncrementDeskCounter();
        // A lap that this move completes pays its reward, as the board's landing would.
        const std::vector<bool> completed = CollectedLapsReward(MonopolyLiveOpsDeskCounter());
        for (std::size_t lap = 0; lap < std::min(completed.size(), laps.size()); ++lap) {
            if (!completed[lap] || (lap < reached.size() && reached[lap]) || !laps[lap]) continue;
            const Journal::Claim claim(LapClaim(static_cast<int>(lap)));
            laps[lap]->Open();
            laps[lap]->Apply();
            paid(laps[lap]);
            if (lap + 1 == completed.size()) {
                SetCurrentLiveOpsTaskCompleted(true);
                AnalyticHelper::SendLiveOpsCompleteEvent(LiveOpsAnalyticName(), LiveOpsAnalyticEventId());
            }
        }
        const std::shared_ptr<RewardData>& cell =
            cells[static_cast<std::size_t>(MonopolyLiveOpsDeskCounter()) % cells.size()];
        if (std::dynamic_pointer_cast<CurrencyReward>(cell)) {
            rewards.push_back(cell);
        } else if (cell) {
            const Journal::Claim claim(StepClaim("cell"));
            cell->Open();
            paid(cell);
        }
    }
    ForgetHeldThrow();
    if (!rewards.empty()) {
        // The throw that the game left ends where its piece was saved, as the board names the throws it ends itself.
        const Journal::Claim claim(StepClaim("throw"));
        RewardDataMergeHelper merge;
        for (const std::shared_ptr<RewardData>& reward : rewards) merge.TryMergeReward(reward.get());
        merge.ApplyMergedReward({this, [&paid](const std::shared_ptr<CurrencyReward>& sum) {
                                     sum->Open();
                                     paid(sum);
                                 }});
    }
    CustomPreferenceStore::DeleteKey(Keys::MonopolyUnpaidCellRewards);
    CustomPreferenceStore::Commit();
}

bool MonopolyProposeController::IsActive() const {
    if (!LiveOpsProposeController::IsActive()) return false;
    const std::vector<bool> laps = CollectedLapsReward(MonopolyLiveOpsDeskCounter());
    return laps.empty() || !laps.back();
}

bool MonopolyProposeController::ShouldShowAlert() const {
    return LiveOpsProposeController::ShouldShowAlert() && IsPlayerRollAvailable();
}

std::string MonopolyProposeController::LapClaim(int lap) const {
    return "monopoly:" + std::to_string(ShowsCount()) + ":lap:" + std::to_string(lap);
}

std::string MonopolyProposeController::LiveOpsAnalyticEventId() const {
    const RewardList rewards = GeneratedLiveOpsReward();
    return rewards.empty() ? std::string() : LiveOpsNames::Monopoly::GetEventName(rewards.back().get());
}

bool MonopolyProposeController::IsPlayerRollAvailable() const {
    return playerStatisticService->CurrencyData()->GetEarnedCurrency(CurrencyType::RollBones) > 0.0f;
}

void MonopolyProposeController::MarkBonesAdsWatched() {
    adsRefreshTimer.Start(abTestService->CommonData().monopolyBonesForVideoReloadSeconds);
    adsRefreshTimer.SetTimeOverCallback(Callback<>::Weak(this, &MonopolyProposeController::InvokeAdsRefresh));
    adsRefreshTimer.Initialize();
    OnAdsProposeRefresh.Raise();
}

void MonopolyProposeController::InvokeAdsRefresh() {
    OnAdsProposeRefresh.Raise();
}

std::string MonopolyProposeController::StepClaim(std::string_view kind) const {
    if (!Journal::IsOpen()) return {};
    return "monopoly:" + std::to_string(ShowsCount()) + ":" + std::string(kind) + ":" +
           std::to_string(MonopolyLiveOpsDeskCounter());
}

int MonopolyProposeController::MonopolyLiveOpsDeskCounter() const {
    return CustomPreferenceStore::GetInt(Keys::MonopolyLiveOpsDeskCounter);
}

void MonopolyProposeController::SetMonopolyLiveOpsDeskCounter(int value) {
    CustomPreferenceStore::SetInt(Keys::MonopolyLiveOpsDeskCounter, value);
}

int MonopolyProposeController::LapsDone(int deskCounter) const {
    const int cells = settings->DescMovementsForLaps();
    return cells > 0 ? deskCounter / cells : 0;
}

std::vector<bool> MonopolyProposeController::CollectedLapsReward(int deskCounter) const {
    const int laps = LapsDone(deskCounter);
    std::vector<bool> flags;
    for (const int threshold : settings->CountsLapsForReward()) flags.push_back(laps >= threshold);
    return flags;
}

bool MonopolyProposeController::IsAutoRollEnabled() const {
    return CustomPreferenceStore::GetBool(Keys::MonopolyAutoRoll);
}

void MonopolyProposeController::SetAutoRollEnabled(bool isEnabled) {
    CustomPreferenceStore::SetBool(Keys::MonopolyAutoRoll, isEnabled);
}

void MonopolyProposeController::StartLiveOps() {
    generatedLiveOpsRewardSerialization.SetData(settings->GetRandomLapReward(ShowsCount() + 1));
    SetMonopolyLiveOpsDeskCounter(0);
    if (!WasFirstLiveOpsStarted() && settings->firstStartReward) {
        const Journal::Claim claim("monopoly:first_start");
        settings->firstStartReward->Open();
        settings->firstStartReward->Apply();
    }
    LiveOpsProposeController::StartLiveOps();
}

void MonopolyProposeController::FinishLiveOps() {
    StopDurationTimer();
    const Ref<UiMonopolyScreen> board =
        Ui::UiScreenManager::InstanceIfExist()
            ? Ui::UiScreenManager::Instance()->LoadedScreen<UiMonopolyScreen>(ScreenType::Monopoly)
            : nullptr;
    if (!board) return FinishAction();
    // Time over with the board open, then its last lap: one finish.
    if (std::exchange(isFinishWaiting, true)) return;
    board->AddOnHideCallback({this, [this] {
                                  isFinishWaiting = false;
                                  FinishAction();
                              }});
}

void MonopolyProposeController::Propose() {
    FromLevelToLevel::PlayTransition({this, &MonopolyProposeController::OpenBoard});
}

void MonopolyProposeController::OpenBoard() {
    Ui::UiScreenManager& screens = *Ui::UiScreenManager::Instance();
    screens.HideScreenImmediately(ScreenType::MainMenu);
    LevelsManager::Instance()->UnloadLevel();
    const Ref<UiMonopolyScreen> board = screens.ForceShowScreen(ScreenType::Monopoly).As<UiMonopolyScreen>();
    if (!board) return;
    board->SetDeskReward(settings->GetCommonShowRewardPack());
    board->SetMainReward(GeneratedLiveOpsReward());
    board->RefreshVisual();
}

}  // namespace Inkvale
