/*
 * Opens, applies, filters and picks from lists of rewards without keeping state. Picking narrows a
 * list to available skins, or to whatever is available if there are none, and then draws by
 * weight. The filters return new lists that share the reward objects with their source.
 */
#include "gameflow/proposal/rewards/RewardDataUtility.h"

#include <string>

#include "core/utils/RandomExtentions.h"
#include "engine/base/Journal.h"
#include "foundation/collections/ArrayExtension.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"

namespace Inkvale {

namespace {

RewardList RemoveIgnoredRewards(RewardType kind, RewardList source, const RewardList& ignored) {
    // Only entries of the given kind can be dropped; null entries and other kinds stay, even if
    // the ignored list holds their equals.
    std::erase_if(source, [&](const auto& reward) {
        return reward && reward->Type() == kind &&
               std::ranges::any_of(ignored, [&](const auto& other) { return reward->IsEqualsReward(other.get()); });
    });
    return source;
}

}  // namespace

void RewardDataUtility::OpenRewards(const RewardList& rewards) {
    // Under a claim each reward is a claim of its own, by its place: a list may pay the same amount twice.
    const std::string claim(Journal::Claim::Current());
    for (std::size_t index = 0; index < rewards.size(); ++index) {
        // Under a claim named c, the third entry is c:2 even if the second is null, because
        // skipped entries use up their index too. The name holds for this one pass of the loop.
        const Journal::Claim named(claim.empty() ? claim : claim + ":" + std::to_string(index));
        rewards[index] ? rewards[index]->Open() : CustomDebug::Log("Attempt to open NULL reward");
    }
}

void RewardDataUtility::ApplyRewards(const RewardList& rewards) {
    // Null entries are logged and passed over, so one gap does not stop the rest.
    for (const auto& reward : rewards) reward ? reward->Apply() : CustomDebug::Log("Attempt to apply NULL reward");
}

bool RewardDataUtility::IsLegacyReward(const RewardList& rewards) {
    return std::ranges::any_of(rewards, [](const auto& reward) {
        // The cast gives null both for an absent entry and for another kind of reward, so neither
        // matches.
        const auto* currency = dynamic_cast<const CurrencyReward*>(reward.get());
        return currency != nullptr && currency->currencyType == CurrencyType::MansionKeys_Legacy;
    });
}

bool RewardDataUtility::IsSkinReward(const RewardData* reward) {
    return reward != nullptr && ArrayExtension::Contains(RewardData::SkinsRewardTypes, reward->Type());
}

RewardList RewardDataUtility::SelectAvailableSkinReward(const RewardList& rewards) {
    // Where has already dropped null entries, so the test can take a reference.
    return Where(rewards,
                 [](const RewardData& reward) { return IsSkinReward(&reward) && reward.IsAvailableForRewardPack(); });
}

std::shared_ptr<RewardData> RewardDataUtility::SelectPriorityAvailableReward(const RewardList& rewards) {
    RewardList candidates = SelectAvailableSkinReward(rewards);
    // Reached when the list has no skins or none of its skins is available. The test then covers
    // every kind of reward.
    if (candidates.empty()) candidates = Where(rewards, std::mem_fn(&RewardData::IsAvailableForRewardPack));
    std::shared_ptr<RewardData> reward = GetRandomReward(std::move(candidates));
    // The result may still be null, and callers must check it.
    if (!reward) CustomDebug::Log("Selected null data priority Did you forget to add currency reward in array?");
    return reward;
}

std::shared_ptr<RewardData> RewardDataUtility::GetRandomReward(RewardList rewards) {
    // The list is a copy, so the caller's order is untouched. Shuffling must come before the
    // weights are read, because the picked index refers to the shuffled order.
    ArrayExtension::Shuffle(rewards);
    const int index = RandomExtentions::RandomWeight(RandomExtentions::GetWeights(rewards, &RewardData::weight));
    // NothingPicked is not a position in the list, so it is ruled out before indexing.
    if (index != RandomExtentions::NothingPicked) return rewards[index];
    CustomDebug::Log("Randomized reward is NULL.");
    return nullptr;
}

RewardList RewardDataUtility::RemoveIgnoredCharacterSkinRewards(RewardList sourceRewards,
                                                                const RewardList& ignoredRewards) {
    return RemoveIgnoredRewards(RewardType::ShooterSkin, std::move(sourceRewards), ignoredRewards);
}

RewardList RewardDataUtility::RemoveIgnoredWeaponSkinRewards(RewardList sourceRewards,
                                                             const RewardList& ignoredRewards) {
    return RemoveIgnoredRewards(RewardType::WeaponSkin, std::move(sourceRewards), ignoredRewards);
}

RewardList RewardDataUtility::Except(RewardList rewards, const RewardList& taken) {
    // Pointers are compared, not contents: a separate reward of 50 coins stays even if another of
    // 50 is in the taken list.
    std::erase_if(rewards, [&](const auto& reward) { return ArrayExtension::Contains(taken, reward); });
    return rewards;
}

}  // namespace Inkvale
