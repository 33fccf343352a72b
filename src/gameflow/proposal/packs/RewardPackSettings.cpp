/*
 * Filters reward lists down to what a pack may offer, combining the reward's own availability with
 * the pack's rule.
 */
#include "gameflow/proposal/packs/RewardPackSettings.h"

#include "gameflow/proposal/rewards/RewardDataUtility.h"
#include "gameflow/proposal/rewards/WeaponSkinReward.h"

namespace Inkvale {

// The cast gives null for anything but a weapon skin, and such rewards pass whatever the weapon
// type.
bool RewardPackSettings::IsRewardDataAvailable(const RewardData* data) const {
    const auto* weaponSkin = dynamic_cast<const WeaponSkinReward*>(data);
    return weaponSkin == nullptr || weaponSkin->FitsWeapon(availableWeaponType);
}

RewardList RewardPackSettings::SelectAvailableRewardData(const RewardList& rewards) const {
    // `IsRewardDataAvailable` is virtual, so a derived pack's stricter rule applies here too.
    return RewardDataUtility::Where(rewards, [this](const RewardData& reward) {
        return reward.IsAvailableForRewardPack() && IsRewardDataAvailable(&reward);
    });
}

void RewardPackSettings::FillAvailableReward(const RewardList& rewards, RewardList& resultList) const {
    resultList = RewardDataUtility::Join(resultList, SelectAvailableRewardData(rewards));
}

}  // namespace Inkvale
