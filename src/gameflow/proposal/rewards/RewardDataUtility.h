#pragma once

#include "core/rewards/RewardData.h"

namespace Inkvale {

/// Work on lists of rewards.
class RewardDataUtility {
public:
    /// An absent entry is logged and skipped. Under a claim, the entry at index I is claimed as `CLAIM:I`.
    static void OpenRewards(const RewardList& rewards);
    static void ApplyRewards(const RewardList& rewards);

    /// Whether any of them pays the retired mansion keys.
    static bool IsLegacyReward(const RewardList& rewards);
    static bool IsSkinReward(const RewardData* reward);
    static RewardList SelectAvailableSkinReward(const RewardList& rewards);
    /// A random available skin, or failing that any other available reward.
    static std::shared_ptr<RewardData> SelectPriorityAvailableReward(const RewardList& rewards);
    /// Picks by weight. The pick favours early entries, so the list is shuffled first.
    static std::shared_ptr<RewardData> GetRandomReward(RewardList rewards);

    /// Without the outfits, or the weapon skins, that the second list names too.
    static RewardList RemoveIgnoredCharacterSkinRewards(RewardList sourceRewards, const RewardList& ignoredRewards);
    static RewardList RemoveIgnoredWeaponSkinRewards(RewardList sourceRewards, const RewardList& ignoredRewards);

    /// The entries, none of them null, that pass the test.
    template <class Rewards, class Test>
    static RewardList Where(const Rewards& rewards, Test test) {
        RewardList selected;
        for (const auto& reward : rewards) {
            if (reward && test(*reward)) selected.push_back(reward);
        }
        return selected;
    }

    /// Without the very records that are in `taken`.
    static RewardList Except(RewardList rewards, const RewardList& taken);

    template <class... Lists>
    static RewardList Join(const Lists&... lists) {
        RewardList joined;
        (joined.insert(joined.end(), lists.begin(), lists.end()), ...);
        return joined;
    }
};

}  // namespace Inkvale
