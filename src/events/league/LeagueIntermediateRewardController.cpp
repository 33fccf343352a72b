/*
 * Tracks the player's progress through stages of intermediate league rewards. Stage, rewards
 * earned and points live in the player's league record, while the reward rows come from the league
 * settings. Added points are saved at once, but the place shown stays at its old value until
 * ApplyLeaguePoints, so the UI can present the gain. Claiming a reward moves progress on through
 * UpReward.
 */
#include "events/league/LeagueIntermediateRewardController.h"

#include "core/player/PlayerLiveOpsLeagueData.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "events/league/LeagueLinks.h"
#include "events/league/LeagueRewardSettings.h"

namespace Inkvale {

LeagueIntermediateRewardController::LeagueIntermediateRewardController(IPlayerStatisticService* playerStatisticService)
    : playerStatisticService(playerStatisticService) {}

LeagueRewardSettings* LeagueIntermediateRewardController::Settings() const {
    return LeagueLinks::Get().leagueRewardSettings.Get();
}

bool LeagueIntermediateRewardController::IsNewStageReached() const {
    const LeagueRewardSettings* settings = Settings();
    // A stage is finished when the settings have no row for the current count of earned rewards,
    // so this must be asked after that count was raised.
    return !settings || !settings->WasIntermediateRewardDataExsists(CurrentStageIndex(), EarnedRewardsPerStage());
}

bool LeagueIntermediateRewardController::IsNewRewardReached() const {
    const LeagueRewardSettings* settings = Settings();
    if (!settings) return false;
    const auto* row =
        settings->FindLeagueIntermediateRewardData(LeaguePointsCount(), CurrentStageIndex(), EarnedRewardsPerStage());
    // Finding a row is not enough: the points must also reach its claim threshold, and exactly
    // reaching it counts.
    return row != nullptr && LeaguePointsCount() >= static_cast<float>(row->leaguePointsForClaim);
}

int LeagueIntermediateRewardController::CurrentStageIndex() const {
    return playerStatisticService->PlayerLiveOpsLeagueData()->LeagueIntermediateRewardStage();
}

int LeagueIntermediateRewardController::EarnedRewardsPerStage() const {
    return playerStatisticService->PlayerLiveOpsLeagueData()->LeagueIntermediateRewardEarned();
}

float LeagueIntermediateRewardController::LeaguePointsCount() const {
    return playerStatisticService->PlayerLiveOpsLeagueData()->LeagueIntermediateRewardPoints();
}

void LeagueIntermediateRewardController::SetCurrentStageIndex(int value) {
    playerStatisticService->PlayerLiveOpsLeagueData()->SetLeagueIntermediateRewardStage(value);
}

void LeagueIntermediateRewardController::SetEarnedRewardsPerStage(int value) {
    playerStatisticService->PlayerLiveOpsLeagueData()->SetLeagueIntermediateRewardEarned(value);
}

void LeagueIntermediateRewardController::SetLeaguePointsCount(float value) {
    playerStatisticService->PlayerLiveOpsLeagueData()->SetLeagueIntermediateRewardPoints(value);
}

int LeagueIntermediateRewardController::LastStageIndex() const {
    const LeagueRewardSettings* settings = Settings();
    // Without settings the last stage is 0, so Shown() reports a stage above 0 as past the end.
    return settings ? settings->IntermediateRewardLastStageIndex() : 0;
}

int LeagueIntermediateRewardController::PointsTopBound(int stage) const {
    const LeagueRewardSettings* settings = Settings();
    return settings ? settings->CalculateIntermediateRewardPointsTopBound(stage) : 0;
}

std::optional<std::vector<ChestType>> LeagueIntermediateRewardController::Chests(int stage) const {
    const LeagueRewardSettings* settings = Settings();
    return settings ? settings->FindIntermediateChestsTypes(stage) : std::nullopt;
}

void LeagueIntermediateRewardController::AddLeaguePoints(float value) {
    // Only the first addition since the last apply takes the snapshot. From 30 points, adding 5
    // and then 10 saves 45 and receives 15, while the shown place stays at 30.
    if (!shownPlace) shownPlace = Place{CurrentStageIndex(), EarnedRewardsPerStage(), LeaguePointsCount()};
    receivedLeaguePoints += value;
    SetLeaguePointsCount(LeaguePointsCount() + value);
}

void LeagueIntermediateRewardController::ApplyLeaguePoints() {
    // Listeners run before the reset, so they can still read the received points and the old
    // place. Clearing the event afterwards makes each subscription last for one apply.
    OnApplyLeaguePoints.Raise();
    receivedLeaguePoints = 0.0f;
    shownPlace.reset();
    OnApplyLeaguePoints.Clear();
}

ILeagueIntermediateRewardController::ShownStage LeagueIntermediateRewardController::Shown() const {
    // With no points waiting to be applied, the saved progress itself is shown.
    const Place place = shownPlace.value_or(Place{CurrentStageIndex(), EarnedRewardsPerStage(), LeaguePointsCount()});
    return {place.stage <= LastStageIndex(), place.stage, place.earnedRewards, place.points};
}

void LeagueIntermediateRewardController::ResetLeaguePoints() {
    SetLeaguePointsCount(0.0f);
    receivedLeaguePoints = 0.0f;
    // Dropping the snapshot matters here, since Shown() would otherwise keep returning the place
    // from before the reset.
    shownPlace.reset();
    SetCurrentStageIndex(0);
    SetEarnedRewardsPerStage(0);
}

RewardList LeagueIntermediateRewardController::GetIntermediateEventRewards() {
    const LeagueRewardSettings* settings = Settings();
    const auto* row = settings ? settings->FindLeagueIntermediateRewardData(LeaguePointsCount(), CurrentStageIndex(),
                                                                            EarnedRewardsPerStage())
                               : nullptr;
    // Rewards are generated before UpReward, which changes the stage and count that the lookup
    // depends on.
    RewardList rewards = row ? row->GenerateRewards() : RewardList{};
    UpReward();
    return rewards;
}

// In a stage with rows for 0, 1 and 2 earned rewards, the third claim raises the count to 3, finds
// no row and opens the next stage. Points restart at zero there; a surplus is not carried over.
void LeagueIntermediateRewardController::UpReward() {
    SetEarnedRewardsPerStage(EarnedRewardsPerStage() + 1);
    if (!IsNewStageReached()) return;
    SetEarnedRewardsPerStage(0);
    SetLeaguePointsCount(0.0f);
    SetCurrentStageIndex(CurrentStageIndex() + 1);
}

}  // namespace Inkvale
