/*
 * Runs the league from one period to the next and ties its board, chest ladder and rewards
 * together. Skulls arrive through the currency's added event and pass to the rivals, the ladder
 * and the chests reached, after which the board is ranked again. The end of a period settles the
 * move up and the payout at once, and the screens show the result later. The next period cannot
 * start while a reward is still to be claimed, and it begins by rebuilding the board.
 */
#include "events/league/LeagueProposeController.h"

#include "core/abtest/AbTestData.h"
#include "core/abtest/IAbTestService.h"
#include "core/keys/PrefsKeys.h"
#include "core/player/CurrencyTypeExtensions.h"
#include "core/player/PlayerCurrencyData.h"
#include "core/player/PlayerLiveOpsLeagueData.h"
#include "core/services/GameServices.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "events/EventLookups.h"
#include "events/happyhours/HappyHoursLeagueProposeController.h"
#include "events/league/BotController.h"
#include "events/league/LeagueExtensions.h"
#include "events/league/LeagueIntermediateRewardController.h"
#include "events/league/LeagueLeaderBoard.h"
#include "events/league/LeagueRewardController.h"
#include "events/league/LeagueSettings.h"
#include "events/league/LeagueVisualSettings.h"
#include "events/league/ui/UiLeagueApplyScreen.h"
#include "events/league/ui/UiLeagueLeaderBoardScreen.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "foundation/reachability/ReachabilityHandler.h"
#include "gameflow/proposal/IProposalService.h"
#include "gameflow/proposal/liveops/LiveOpsNames.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"
#include "levels/LevelsManager.h"
#include "levels/transition/FromLevelToLevel.h"
#include "presentation/screens/UiScreenManager.h"

namespace Inkvale {

namespace {

/// The id of the period after the one whose end was decided last, until that period starts.
constexpr auto NextPeriodIdKey = "league_next_live_ops_id";

}  // namespace

LeagueProposeController::LeagueProposeController(LeagueSettings* settings, LeagueVisualSettings* visualSettings,
                                                 IAbTestService* abTestService,
                                                 ICommonStatisticsService* commonStatisticsService,
                                                 IPlayerStatisticService* playerStatisticService)
    : LiveOpsProposeController("LeagueProposeController", PrefsKeys::Proposal::LeagueMainKey,
                               LeagueSettings::LiveOpsProposeSettings(abTestService->CommonData()),
                               commonStatisticsService, playerStatisticService),
      settings(settings),
      visualSettings(visualSettings),
      leagueAvailableOffline(abTestService->CommonData().leagueAvailableOffline) {
    // The board comes first because the reward controller is given it, and the claim controller in
    // turn is given both reward controllers.
    leaderBoard = Make<LeagueLeaderBoard>(this, playerStatisticService);
    // Subscribed only after the board is built: its constructor may add an old player's skulls
    // back, and those must not count as a new intake.
    playerStatisticService->CurrencyData()->OnCurrencyAdded.Add(this,
                                                                &LeagueProposeController::CurrencyData_OnCurrencyAdded);
    rewardController = Make<LeagueRewardController>(this, leaderBoard.get());
    intermediateRewardController = Make<LeagueIntermediateRewardController>(playerStatisticService);
    claimRewardController =
        Make<LeagueClaimRewardController>(this, rewardController.get(), intermediateRewardController.get());
    reachController = Make<Inkvale::LeagueReachController>(this);
}

LeagueProposeController::~LeagueProposeController() = default;

// This getter and the two below are defined here because turning the concrete pointer into its
// interface needs the full class, which the header only declares.
ILeagueRewardController* LeagueProposeController::RewardController() const {
    return rewardController.get();
}

ILeagueRewardClaimController* LeagueProposeController::RewardClaimController() const {
    return claimRewardController.get();
}

ILeagueIntermediateRewardController* LeagueProposeController::IntermediateRewardController() const {
    return intermediateRewardController.get();
}

std::string_view LeagueProposeController::LiveOpsIdKey() const {
    return PrefsKeys::Proposal::League::LeagueIdKey;
}

void LeagueProposeController::Initialize() {
    rewardController->Initialize();
    LiveOpsProposeController::Initialize();
    leaderBoard->UpdateLeaderList();
    // What an older version left to the menu's claims is decided now, as it would have been as it came about: a chest
    // that stored points reach, the rewards of a claimed period not yet granted, and a period ended unclaimed.
    bool isSettled = claimRewardController->ClaimReachedChests();
    // The call stands on the left of `||` so that it runs even when an earlier step has already
    // settled something; the other way round it would be skipped.
    isSettled = claimRewardController->SettleUndeliveredFinishRewards() || isSettled;
    isSettled = claimRewardController->ClaimFinishedPeriod() || isSettled;
    // One commit covers all three steps, and a launch with nothing to settle writes nothing here.
    if (isSettled) CustomPreferenceStore::Commit();
}

bool LeagueProposeController::IsInternetAvailable() const {
    return leagueAvailableOffline || ReachabilityHandler::Instance().NetworkStatus() != NetworkStatus::NotReachable;
}

// While a finished period's reward waits to be claimed, new skulls move neither the rivals nor the
// ladder.
bool LeagueProposeController::IsSkullsCollectAvailable() const {
    return IsMechanicAvailable() && !claimRewardController->CanClaimReward();
}

bool LeagueProposeController::IsPeriodRunning() const {
    return IsActive() && TimeLeftLiveOps() > TimeSpan::Zero();
}

bool LeagueProposeController::CanStartLiveOps() const {
    return LiveOpsProposeController::CanStartLiveOps() && IsInternetAvailable() &&
           !claimRewardController->CanClaimReward();
}

bool LeagueProposeController::ShouldShowAlert() const {
    return LiveOpsProposeController::ShouldShowAlert() && leaderBoard->IsChangePlayerSkullCount();
}

std::string LeagueProposeController::LiveOpsAnalyticEventId() const {
    return LiveOpsNames::Tournament::GetEventName(leaderBoard->LeagueType());
}

// Zero-based like the board: the first place is sent as 0, and a player who is not on the board as
// 2147483647.
std::string LeagueProposeController::LiveOpsAnalyticPosition() const {
    return std::to_string(leaderBoard->CurrentPlayerPosition());
}

// Falls back to the neutral 1 when the services or the event are missing. Happy hours count only
// if they were active before the level started, so one that begins during a level does not change
// its skulls.
float LeagueProposeController::HappyHoursMultiplier(bool forRivals) const {
    GameServices* game = GameServices::Instance();
    IProposalService* proposals = game ? game->ProposalService() : nullptr;
    const HappyHoursLeagueProposeController* happyHours =
        proposals ? EventLookups::LeagueHappyHours(*proposals) : nullptr;
    if (!happyHours || !happyHours->WasActiveBeforeLevelStart()) return 1.0f;
    return forRivals ? happyHours->BotsSkullsMultiplier() : happyHours->PointsMultiplier();
}

void LeagueProposeController::CurrencyData_OnCurrencyAdded(CurrencyType currencyType, float value) {
    if (currencyType == CurrencyType::Skulls) AddSkulls(value);
}

// `rawSkulls` already contains the player's happy hours multiplier. With 30 raw skulls and a
// multiplier of 2, the ladder receives 30, while the player factor is worked out from the 15
// earned without the bonus.
void LeagueProposeController::AddSkulls(float rawSkulls) {
    const float playerMultiplier = HappyHoursMultiplier(false);
    // A multiplier of zero or less is ignored, which also avoids dividing by zero.
    const float earned = playerMultiplier > 0.0f ? rawSkulls / playerMultiplier : rawSkulls;
    const int earnedWhole = CurrencyTypeExtensions::ToIntCurrency(earned);
    if (earnedWhole >= 1 && IsSkullsCollectAvailable()) {
        if (IsActive()) {
            // Taken before the rivals gain skulls and the board is ranked again, so it is the
            // place held before this level.
            previousPlayerPosition = leaderBoard->CurrentPlayerPosition();
            skullsCountCollectOnLastLevel = rawSkulls;
            leaderBoard->BotController().AddSkulls(HappyHoursMultiplier(true));
            // The points have to be stored before the claim below, which looks for chests they
            // reach.
            intermediateRewardController->AddLeaguePoints(skullsCountCollectOnLastLevel);
            // A chest is the player's as the skulls that reach it are counted, in the commit of whatever pays them;
            // the menu only shows it.
            claimRewardController->ClaimReachedChests();
            claimRewardController->RecalculateFinishReward();
        }
        // Runs outside an active period too, as long as skulls can be collected.
        leaderBoard->BotController().RecalculatePlayerFactor(earnedWhole);
    }
    // With no network, in a league that is not available offline, the amount just added is taken
    // back in full and the last level's count is cleared.
    if (!IsInternetAvailable()) {
        playerStatisticService->CurrencyData()->TryRemoveCurrency(CurrencyType::Skulls, rawSkulls);
        skullsCountCollectOnLastLevel = 0.0f;
    }
    // Ranked last and in every case, after the rivals' gains and any removal, so that the place
    // reflects the final counts.
    leaderBoard->UpdateLeaderList();
}

void LeagueProposeController::Propose() {
    const Ref<Ui::UiScreenManager> screens = Ui::UiScreenManager::Instance();
    screens->HideScreen(ScreenType::LeaguePreview);
    screens->HideScreen(ScreenType::LeagueLeaderBoard);
    FromLevelToLevel::PlayTransition([self = Ref(this)] {
        // The screens and the level are cleared before `self` is checked, so the transition
        // finishes its cleanup even when the controller is gone.
        Ui::UiScreenManager::Instance()->HideAll(true);
        LevelsManager::Instance()->UnloadLevel();
        if (!self) return;
        if (!self->leaderBoard->ShouldShowLeagueApplyScreen()) return self->ProposeLeaderBoard();
        Ui::UiScreenManager::Instance()->ShowScreen(
            ScreenType::LeagueApply, nullptr, nullptr,
            [self](AnimatorView* view) {
                if (!self) return;
                // Cleared when the screen's view arrives, not when it is requested, so a request
                // that never gets that far leaves the name entry due.
                self->leaderBoard->SetShouldShowLeagueApplyScreen(false);
                if (auto* apply = dynamic_cast<UiLeagueApplyScreen*>(view)) apply->SetupController(self.Get());
            },
            nullptr, true);
    });
}

void LeagueProposeController::ProposeLeaderBoard(Callback<> callback) {
    Ui::UiScreenManager::Instance()->ShowScreen(
        ScreenType::LeagueLeaderBoard, nullptr, nullptr,
        [self = Ref(this), callback = std::move(callback)](AnimatorView* view) {
            auto* board = dynamic_cast<UiLeagueLeaderBoardScreen*>(view);
            if (!self || !board) return;
            // The screen gets its controller before the players are filled in, and the scroll
            // comes after them, when there are rows to scroll to.
            board->SetupController(self.Get());
            board->FillPlayers();
            board->InitialScroll();
            if (callback) board->SetOnCloseScreen(callback);
        },
        nullptr, true);
}

void LeagueProposeController::StartLiveOps() {
    // The board is rebuilt before the base class starts the period, so whatever that start sets
    // off finds the new rivals and league.
    leaderBoard->StartNewBoard();
    LiveOpsProposeController::StartLiveOps();
}

// Uses up the stored id, so it serves one period only. The removal is not committed here: a game
// that ends before the next commit finds the same id again.
std::string LeagueProposeController::NewLiveOpsId() {
    std::string id = CustomPreferenceStore::GetString(NextPeriodIdKey);
    if (id.empty()) return LiveOpsProposeController::NewLiveOpsId();
    CustomPreferenceStore::DeleteKey(NextPeriodIdKey);
    return id;
}

// The steps depend on their order. The promotion test ranks the board afresh, so it sees the final
// skulls. A promotion is written to the reach controller alone; the board keeps the league just
// played until `StartNewBoard`.
void LeagueProposeController::FinishLiveOps() {
    if (leaderBoard->IsNextLeagueAchived(PlayerLiveOpsLeagueData::Id))
        reachController->SetupNewLeague(LeagueExtensions::GetNextLeague(leaderBoard->LeagueType()));
    intermediateRewardController->ResetLeaguePoints();
    // Has to come before the current id is emptied below, or the finished period's id would be
    // lost.
    reachController->WriteLeagueLiveOpsId(CurrentLiveOpsId());
    StopDurationTimer();
    SetCurrentLiveOpsId("");
    // The place pays as the end is decided, in one commit with the move up; the menu's screens only show it.
    claimRewardController->ClaimFinishedPeriod();
    // An id already waiting is kept, so ending twice before a start does not change the next
    // period. The base version is called by name to draw a new id without going through the
    // override that uses up the stored one.
    if (CustomPreferenceStore::GetString(NextPeriodIdKey).empty())
        CustomPreferenceStore::SetString(NextPeriodIdKey, LiveOpsProposeController::NewLiveOpsId());
    CustomPreferenceStore::Commit();
}

// Even an empty callback sets the flag; it is skipped later, when the listeners run.
void LeagueProposeController::AddProposeListener(Callback<> callback) {
    onLeaguePointsRecieved.push_back(std::move(callback));
    needAnyPropose = true;
}

void LeagueProposeController::InvokeProposeListener() {
    // The list is emptied before anything runs, so each listener runs once, and one that adds
    // another during its call does not disturb the loop: the new one waits for the next
    // invocation.
    std::vector<Callback<>> listeners = std::exchange(onLeaguePointsRecieved, {});
    for (Callback<>& listener : listeners) {
        if (listener) listener();
    }
}

// Gives null when the first place has no rewards to preview. Separate passes make the kind of
// reward count before its position: Simple, another currency and a pet, in that order, give the
// pet; without the pet, the other currency; with Simple alone, Simple.
std::shared_ptr<RewardData> LeagueProposeController::MainRewardData() {
    const auto preview = rewardController->GetLeagueRewardPreviewData(CurrentLiveOpsId(), leaderBoard->LeagueType(), 0);
    if (!preview || preview->RewardData.empty()) return nullptr;
    for (const auto& reward : preview->RewardData) {
        if (reward && reward->Type() == RewardType::PetSkin) return reward;
    }
    for (const auto& reward : preview->RewardData) {
        const auto* currency = dynamic_cast<const CurrencyReward*>(reward.get());
        if (currency && currency->currencyType != CurrencyType::Simple) return reward;
    }
    return preview->RewardData.front();
}

}  // namespace Inkvale
