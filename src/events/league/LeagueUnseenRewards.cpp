/*
 * Turns granted rewards into stored text and back, so that they can be shown later with the chest
 * contents they had when opened. Of writes the texts, Rewards rebuilds objects from them, and
 * Places ties a period's board to separately saved rewards.
 */
#include "events/league/LeagueUnseenRewards.h"

#include "core/rewards/RewardDataSerialization.h"
#include "engine/base/Fields.h"
#include "gameflow/proposal/rewards/ChestReward.h"

namespace Inkvale {

void GrantedLeagueReward::Fields(FieldVisitor& visit) {
    visit("reward", reward);
    visit("contents", contents);
}

void UnseenLeagueRewards::Fields(FieldVisitor& visit) {
    visit("claim", claim);
    visit("rewards", rewards);
}

UnseenLeagueRewards UnseenLeagueRewards::Of(std::string claim, const RewardList& opened) {
    UnseenLeagueRewards unseen{std::move(claim), {}};
    for (const auto& reward : opened) {
        if (!reward) continue;
        GrantedLeagueReward granted{RewardDataSerialization::Text(reward.get()), {}};
        if (const auto* chest = dynamic_cast<const ChestReward*>(reward.get())) {
            // The contents are stored beside the chest's own text; a chest without any keeps an
            // empty list.
            const std::optional<RewardList>& held = chest->ContainedRewards();
            if (held) granted.contents = RewardDataSerializationArray::Texts(*held);
        }
        unseen.rewards.push_back(std::move(granted));
    }
    return unseen;
}

RewardList UnseenLeagueRewards::Rewards() const {
    RewardList shown;
    for (const GrantedLeagueReward& granted : rewards) {
        std::shared_ptr<RewardData> reward = RewardDataSerialization::FromText(granted.reward);
        if (!reward) continue;
        // The stored contents go back into the new chest, even when the list is empty.
        if (auto* chest = dynamic_cast<ChestReward*>(reward.get()))
            chest->KeepOpened(RewardDataSerializationArray::FromTexts(granted.contents));
        shown.push_back(std::move(reward));
    }
    return shown;
}

void UnseenLeagueEnd::Fields(FieldVisitor& visit) {
    visit("liveOpsId", liveOpsId);
    visit("hasEndScreen", hasEndScreen);
    visit("places", places);
    visit("paid", paid);
}

std::vector<ILeagueRewardController::PositionRewardData> UnseenLeagueEnd::Places() const {
    std::vector<ILeagueRewardController::PositionRewardData> shown = places;
    // Works on a copy, so the stored places stay as they are. Each reward source is bound to a key
    // made from liveOpsId and that place's position.
    for (auto& place : shown) {
        place.rewardDataSerialization = RewardDataSerializationArray(
            LeagueRewardController::GetPositionsRewardSaveKey(liveOpsId, place.boardPosition));
    }
    return shown;
}

}  // namespace Inkvale
