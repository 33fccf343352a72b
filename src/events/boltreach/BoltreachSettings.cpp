/*
 * Picks what the event pays and carries its tuning. The reward for a mode is sought in two steps:
 * first among that mode's skins that are still available, then in the premium currency list that
 * comes from the pack settings. The same availability filter tells whether the table has anything
 * left to give, so the two answers agree.
 */
#include "events/boltreach/BoltreachSettings.h"

#include "core/abtest/AbTestData.h"
#include "core/settings/FindRow.h"
#include "engine/base/Fields.h"
#include "engine/base/Random.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"
#include "gameflow/proposal/rewards/RewardDataUtility.h"
#include "gameflow/proposal/rewards/ShooterSkinReward.h"

namespace Inkvale {

void BoltreachSettings::BoltreachModeRewards::Fields(FieldVisitor& visit) {
    visit("mode", mode);
    visit("rewards", rewards);
}

void BoltreachSettings::Fields(FieldVisitor& visit) {
    SingleRewardPackSettings::Fields(visit);
    visit("rewards", rewards);
    visit("currencyForKilledEnemy", currencyForKilledEnemy);
}

LiveOpsProposeSettings BoltreachSettings::LiveOpsProposeSettings(const AbTestData& data) {
    // The qualifier is needed: inside the class the bare name means this static method, not the
    // type.
    return Inkvale::LiveOpsProposeSettings::FromAbTest(
        data, {&AbTestData::isBoltreachSpinOffAvailable, &AbTestData::minLevelForBoltreachSpinOff,
               &AbTestData::boltreachSpinOffDurationSeconds, &AbTestData::boltreachSpinOffUseReloadTimer,
               &AbTestData::boltreachReloadTime, &AbTestData::boltreachNotificationSecondsBeforeLiveOpsFinish,
               &AbTestData::boltreachLiveOpsAvailabilitySettings});
}

RewardList BoltreachSettings::AvailableSkins(const BoltreachModeRewards& entry) const {
    return RewardDataUtility::Where(entry.rewards,
                                    [](const RewardData& reward) { return reward.IsAvailableForRewardPack(); });
}

std::shared_ptr<RewardData> BoltreachSettings::GetCommonShowReward(GameMode mode) const {
    if (const BoltreachModeRewards* entry = FindRow(rewards, &BoltreachModeRewards::mode, mode)) {
        RewardList skins = AvailableSkins(*entry);
        if (!skins.empty()) {
            if (std::shared_ptr<RewardData> reward = RewardDataUtility::GetRandomReward(std::move(skins)))
                return reward;
        }
    }
    // Reached when the mode has no row, when none of its skins is available, or when the draw gave
    // null.
    const RewardList premium =
        SelectAvailableRewardData({premiumCurrencyRewards.begin(), premiumCurrencyRewards.end()});
    if (premium.empty()) return nullptr;
    // Relies on Range leaving out its upper bound: three rewards give index 0, 1 or 2. An empty
    // list has returned by now.
    return premium[Random::Range(0, static_cast<int>(premium.size()))];
}

bool BoltreachSettings::IsAllRewardsClaimed() const {
    for (const BoltreachModeRewards& entry : rewards) {
        if (!AvailableSkins(entry).empty()) return false;
    }
    return true;
}

}  // namespace Inkvale
