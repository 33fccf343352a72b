/*
 * Holds the league's reward tables and answers what a place, a ladder step or a recurring draw
 * gives. OnLoaded sorts the finish table and derives where each row begins, so place lookups rely
 * on it having run on the filled table. Ladder lookups scan their own table unsorted, matching on
 * stage and reward number. A row from either table becomes concrete rewards through
 * GenerateRewards.
 */
#include "events/league/LeagueRewardSettings.h"

#include <algorithm>

#include "engine/base/Fields.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/data/SkeletonData.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"
#include "gameflow/proposal/rewards/RewardDataUtility.h"
#include "gameflow/proposal/rewards/ShooterSkinReward.h"
#include "gameflow/proposal/rewards/WeaponSkinReward.h"
#include "pets/rewards/PetSkinReward.h"

namespace Inkvale {

namespace {

// Logged for an empty ladder table, but also when just the stage asked for has no rows.
constexpr std::string_view NoIntermediateRewards = "League dont contains Intermediate Rewards";

// Holders without a reward are skipped, so the result has no null entries; GenerateRewards
// dereferences them relying on this.
RewardList Unwrapped(const std::vector<RewardDataInspectorSerialization>& holders) {
    RewardList rewards;
    for (const RewardDataInspectorSerialization& holder : holders) {
        if (auto reward = holder.RewardData()) rewards.push_back(std::move(reward));
    }
    return rewards;
}

}  // namespace

void LeagueRewardData::LeagueRewards::Fields(FieldVisitor& visit) {
    visit("rewards", rewards);
}

RewardList LeagueRewardData::LeagueRewards::Rewards() const {
    return Unwrapped(rewards);
}

void LeagueRewardData::Fields(FieldVisitor& visit) {
    visit("leagueRewardType", leagueRewardType);
    visit("mixedRewards", mixedRewards);
}

// Gives at most one reward per group, so indexes of the result can't be matched to mixedRewards.
// Of three groups, one empty, one with an unavailable pick and one with an available pick, a
// single reward comes back.
RewardList LeagueRewardData::GenerateRewards(const RewardList& mustHaveRewards) const {
    if (leagueRewardType != LeagueRewardType::Pack) {
        CustomDebug::LogFormat("Not implemented logic for leagueRewardType = {0}", leagueRewardType);
        CustomDebug::LogFormat("Attempt to add NULL data for league reward pack for leagueRewardType = {0}",
                               leagueRewardType);
        return {};
    }
    RewardList chosen;
    for (const LeagueRewards& group : mixedRewards) {
        const RewardList rewards = group.Rewards();
        if (rewards.empty()) continue;
        std::shared_ptr<RewardData> pick;
        for (const auto& reward : rewards) {
            // Group order decides when several rewards equal a must-have, as the first one ends
            // the loop. Null must-haves are passed over.
            if (std::ranges::any_of(mustHaveRewards,
                                    [&](const auto& must) { return must && reward->IsEqualsReward(must.get()); })) {
                pick = reward;
                break;
            }
        }
        if (!pick) pick = RewardDataUtility::SelectPriorityAvailableReward(rewards);
        if (pick) chosen.push_back(std::move(pick));
    }
    // Must-have picks pass this filter too, and a dropped pick is not replaced by another reward
    // of its group.
    return RewardDataUtility::Where(chosen, [](const RewardData& reward) { return reward.IsAvailableForRewardPack(); });
}

void LeagueFinishRewardData::Fields(FieldVisitor& visit) {
    LeagueRewardData::Fields(visit);
    visit("leagueType", leagueType);
    visit("leaderBoardBeginPosition", leaderBoardBeginPosition);
    visit("leaderBoardEndPosition", leaderBoardEndPosition);
}

void LeagueIntermediateRewardData::Fields(FieldVisitor& visit) {
    LeagueRewardData::Fields(visit);
    visit("rewardNumber", rewardNumber);
    visit("stageForClaim", stageForClaim);
    visit("leaguePointsForClaim", leaguePointsForClaim);
}

void ChestSkinSettings::Fields(FieldVisitor& visit) {
    visit("asset", asset);
    visit("chestType", chestType);
    visit("skinName", skinName);
}

void ChestAnimationSettings::Fields(FieldVisitor& visit) {
    visit("asset", asset);
    visit("appearAnimationName", appearAnimationName);
    visit("idleAnimationName", idleAnimationName);
    visit("jumpAnimationName", jumpAnimationName);
    visit("openAnimationName", openAnimationName);
    visit("outAnimationName", outAnimationName);
    visit("durationOpen", durationOpen);
    visit("durationClaimReward", durationClaimReward);
}

void LeagueRewardSettings::CurrencyRewardSpriteData::Fields(FieldVisitor& visit) {
    visit("currencyType", currencyType);
    visit("sprite", sprite);
}

void LeagueRewardSettings::SequenceRewardsData::Fields(FieldVisitor& visit) {
    visit("rewardData", rewardData);
}

void LeagueRewardSettings::Fields(FieldVisitor& visit) {
    RewardPackSettings::Fields(visit);
    visit("leagueRewards", leagueRewards);
    visit("leagueIntermediateRewards", leagueIntermediateRewards);
    visit("shooterSkinRewards", shooterSkinRewards);
    visit("weponSkinRewards", weponSkinRewards);
    visit("petSkinRewards", petSkinRewards);
    visit("chestSkinSettings", chestSkinSettings);
    visit("chestAnimationSettins", chestAnimationSettins);
    visit("durationClaimReward", durationClaimReward);
    visit("currencyRewardSprites", currencyRewardSprites);
    visit("fallbackReward", fallbackReward);
    visit("sequenceRewardsData", sequenceRewardsData);
    visit("recurringRewardsForTopPlaces", recurringRewardsForTopPlaces);
}

// Needed before any place lookup, because the stored begin positions are replaced here.
void LeagueRewardSettings::OnLoaded() {
    SortCollection();
}

// Both ends count, so a row of 3 to 9 covers places 3 and 9. The pointer refers into leagueRewards
// and must not be kept across a new sort or a resize of that vector.
const LeagueFinishRewardData* LeagueRewardSettings::FindLeagueFinishRewardData(int position, LeagueType league) const {
    for (const LeagueFinishRewardData& row : leagueRewards) {
        if (row.leagueType == league && row.leaderBoardBeginPosition <= position &&
            position <= row.leaderBoardEndPosition)
            return &row;
    }
    CustomDebug::LogFormat("Can not find league reward. Position: {0}, league: {1}", position, league);
    return nullptr;
}

// The largest int marks that no row was seen and becomes 0, so a league without rows looks like
// one that starts at place 0.
int LeagueRewardSettings::GetMinPosition(LeagueType league) const {
    int lowest = std::numeric_limits<int>::max();
    for (const LeagueFinishRewardData& row : leagueRewards) {
        if (row.leagueType == league) lowest = std::min(lowest, row.leaderBoardBeginPosition);
    }
    return lowest == std::numeric_limits<int>::max() ? 0 : lowest;
}

// Gives -1 for a league without rows, so a loop from GetMinPosition up to this value runs zero
// times.
int LeagueRewardSettings::GetMaxPosition(LeagueType league) const {
    int highest = -1;
    for (const LeagueFinishRewardData& row : leagueRewards) {
        if (row.leagueType == league) highest = std::max(highest, row.leaderBoardEndPosition);
    }
    return highest;
}

// The list is cleared before the index check, so false leaves it empty. True only means that the
// index exists; the list can still be empty.
bool LeagueRewardSettings::TryGetSequenceRewards(int showIndex, RewardList& rewardData) const {
    rewardData.clear();
    if (showIndex < 0 || showIndex >= std::ssize(sequenceRewardsData)) return false;
    rewardData = Unwrapped(sequenceRewardsData[showIndex].rewardData);
    return true;
}

// Each kind draws from its own available candidates and is left out if it has none, so zero to
// three rewards come back, in the order pet, shooter, weapon.
RewardList LeagueRewardSettings::GetReccuringRewards() const {
    const RewardList available =
        RewardDataUtility::Where(Unwrapped(recurringRewardsForTopPlaces),
                                 [](const RewardData& reward) { return reward.IsAvailableForRewardPack(); });
    RewardList drawn;
    for (const RewardType kind : {RewardType::PetSkin, RewardType::ShooterSkin, RewardType::WeaponSkin}) {
        const RewardList candidates =
            RewardDataUtility::Where(available, [kind](const RewardData& reward) { return reward.Type() == kind; });
        // The drawn index must stay below the size: three candidates allow 0, 1 and 2.
        if (!candidates.empty()) drawn.push_back(candidates[Random::Range(0, static_cast<int>(candidates.size()))]);
    }
    return drawn;
}

// An empty optional means no row for the type, unlike a row whose skinName is blank.
std::optional<std::string> LeagueRewardSettings::FindChestSkin(ChestType chestType) const {
    const auto found = std::ranges::find(chestSkinSettings, chestType, &ChestSkinSettings::chestType);
    if (found != chestSkinSettings.end()) return found->skinName;
    CustomDebug::Log("Can't find chest skin. Chest type: " + EnumName(chestType));
    return std::nullopt;
}

// A row with a null sprite counts as missing and is logged like an absent one.
Ref<Sprite> LeagueRewardSettings::FindCurrencyRewardSprite(CurrencyType currencyType) const {
    const auto found = std::ranges::find(currencyRewardSprites, currencyType, &CurrencyRewardSpriteData::currencyType);
    if (found != currencyRewardSprites.end() && found->sprite) return found->sprite;
    CustomDebug::Log("Cannot find sprite for currency reward. Currency type: " + EnumName(currencyType));
    return nullptr;
}

// Only the end positions define the rows; stored begin positions are overwritten. Ends 0, 2 and 9
// in one league become the ranges 0 to 0, 1 to 2 and 3 to 9, with no gap or overlap.
void LeagueRewardSettings::SortCollection() {
    // Rows with equal ends keep their stored order. Of two rows ending at 2, the second begins at
    // 3 and covers no place, so the first is the one found.
    std::ranges::stable_sort(leagueRewards, [](const LeagueFinishRewardData& a, const LeagueFinishRewardData& b) {
        if (a.leagueType != b.leagueType) return static_cast<int>(a.leagueType) > static_cast<int>(b.leagueType);
        return a.leaderBoardEndPosition < b.leaderBoardEndPosition;
    });
    for (std::size_t i = 0; i < leagueRewards.size(); ++i) {
        const bool startsLeague = i == 0 || leagueRewards[i].leagueType != leagueRewards[i - 1].leagueType;
        leagueRewards[i].leaderBoardBeginPosition = startsLeague ? 0 : leagueRewards[i - 1].leaderBoardEndPosition + 1;
    }
}

// Looks only for the reward right after the last earned one, even when the points cover several.
// Null means too few points or no such row; WasIntermediateRewardDataExsists tells these apart.
const LeagueIntermediateRewardData* LeagueRewardSettings::FindLeagueIntermediateRewardData(float leagueCurrency,
                                                                                           int stage,
                                                                                           int lastEarnedReward) const {
    const LeagueIntermediateRewardData* best = nullptr;
    for (const LeagueIntermediateRewardData& row : leagueIntermediateRewards) {
        if (row.stageForClaim != stage || row.rewardNumber != lastEarnedReward + 1 ||
            static_cast<float>(row.leaguePointsForClaim) > leagueCurrency)
            continue;
        // Among rows with the same number the highest affordable threshold wins: with 150 points,
        // rows at 100, 140 and 200 give the one at 140.
        if (best == nullptr || row.leaguePointsForClaim > best->leaguePointsForClaim) best = &row;
    }
    return best;
}

// Ignores points, so it stays true while the stage has a next step. With lastEarnedReward 0 it
// asks for reward number 1.
bool LeagueRewardSettings::WasIntermediateRewardDataExsists(int stage, int lastEarnedReward) const {
    return std::ranges::any_of(leagueIntermediateRewards, [&](const LeagueIntermediateRewardData& row) {
        return row.stageForClaim == stage && row.rewardNumber == lastEarnedReward + 1;
    });
}

int LeagueRewardSettings::IntermediateRewardLastStageIndex() const {
    // std::ranges::max needs a non-empty range, so an empty table is answered first.
    if (leagueIntermediateRewards.empty()) {
        CustomDebug::Log(NoIntermediateRewards);
        return 0;
    }
    return std::ranges::max(leagueIntermediateRewards, {}, &LeagueIntermediateRewardData::stageForClaim).stageForClaim;
}

// Starting from -1 lets a threshold of 0 count as found instead of being logged as missing.
int LeagueRewardSettings::CalculateIntermediateRewardPointsTopBound(int stage) const {
    int top = -1;
    for (const LeagueIntermediateRewardData& row : leagueIntermediateRewards) {
        if (row.stageForClaim == stage) top = std::max(top, row.leaguePointsForClaim);
    }
    if (top >= 0) return top;
    CustomDebug::Log(NoIntermediateRewards);
    return 0;
}

// An empty optional means the stage has no rows, an empty vector that its rows generated no chest.
// Types can repeat, and they follow what GenerateRewards picks at the moment of the call.
std::optional<std::vector<ChestType>> LeagueRewardSettings::FindIntermediateChestsTypes(int stage) const {
    std::optional<std::vector<ChestType>> chests;
    for (const LeagueIntermediateRewardData& row : leagueIntermediateRewards) {
        if (row.stageForClaim != stage) continue;
        if (!chests) chests.emplace();
        for (const auto& reward : row.GenerateRewards()) {
            if (const auto* chest = dynamic_cast<const ChestReward*>(reward.get())) chests->push_back(chest->chestType);
        }
    }
    if (!chests) CustomDebug::Log(NoIntermediateRewards);
    return chests;
}

}  // namespace Inkvale
