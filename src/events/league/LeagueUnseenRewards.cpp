#include "events/league/LeagueUnseenRewards.h"

#include "core/persistence/PolymorphicObject.h"
#include "engine/base/Fields.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "gameflow/proposal/rewards/ChestReward.h"

namespace Inkvale {

namespace {

std::string Write(const RewardData& reward) {
    return ToJson(reward).Dump();
}

std::shared_ptr<RewardData> Read(const std::string& text) {
    try {
        if (auto reward = PolymorphicObject::FromJson<RewardData>(text)) return reward;
    } catch (const JsonError& error) {
        CustomDebug::Log(error.what());
    }
    CustomDebug::Log("Deseralized object NULL");
    return nullptr;
}

std::vector<std::string> WriteAll(const RewardList& rewards) {
    std::vector<std::string> texts;
    for (const auto& reward : rewards) {
        if (reward) texts.push_back(Write(*reward));
    }
    return texts;
}

RewardList ReadAll(const std::vector<std::string>& texts) {
    RewardList rewards;
    for (const std::string& text : texts) {
        if (auto reward = Read(text)) rewards.push_back(std::move(reward));
    }
    return rewards;
}

}  // namespace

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
        GrantedLeagueReward granted{Write(*reward), {}};
        if (const auto* chest = dynamic_cast<const ChestReward*>(reward.get())) {
            const std::optional<RewardList>& held = chest->ContainedRewards();
            if (held) granted.contents = WriteAll(*held);
        }
        unseen.rewards.push_back(std::move(granted));
    }
    return unseen;
}

RewardList UnseenLeagueRewards::Rewards() const {
    RewardList shown;
    for (const GrantedLeagueReward& granted : rewards) {
        std::shared_ptr<RewardData> reward = Read(granted.reward);
        if (!reward) continue;
        if (auto* chest = dynamic_cast<ChestReward*>(reward.get())) chest->KeepOpened(ReadAll(granted.contents));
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
    for (auto& place : shown) {
        place.rewardDataSerialization = RewardDataSerializationArray(
            LeagueRewardController::GetPositionsRewardSaveKey(liveOpsId, place.boardPosition));
    }
    return shown;
}

}  // namespace Inkvale
