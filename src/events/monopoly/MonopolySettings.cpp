/*
 * Decides which reward lists a dice event uses and draws its lap rewards. The mansion switch is
 * read afresh on each call and picks between the two cell lists and the two first-lap lists. The
 * typed lists become plain reward lists, some of them filtered by availability, before a fixed
 * pick or a random draw fills each lap slot.
 */
#include "events/monopoly/MonopolySettings.h"

#include "core/abtest/AbTestData.h"
#include "core/abtest/IAbTestService.h"
#include "core/services/GameServices.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"
#include "gameflow/proposal/rewards/RewardDataUtility.h"
#include "gameflow/proposal/rewards/ShooterSkinReward.h"
#include "gameflow/proposal/rewards/WeaponSkinReward.h"

namespace Inkvale {

namespace {

// Builds a new list but shares the reward objects, so opening a reward taken from the result opens
// the one held in the settings.
template <class T>
RewardList ToList(const std::vector<std::shared_ptr<T>>& rewards) {
    return RewardList(rewards.begin(), rewards.end());
}

template <class T>
RewardList NotOwned(const std::vector<std::shared_ptr<T>>& rewards) {
    return RewardDataUtility::Where(rewards,
                                    [](const RewardData& reward) { return reward.IsAvailableForRewardPack(); });
}

}  // namespace

// The member pointers are matched by position, so their order must not change. Being static, it
// can be called while the controller is still building its base. The `Inkvale::` prefix reaches
// the type, which this method's own name hides here.
LiveOpsProposeSettings MonopolySettings::LiveOpsProposeSettings(const AbTestData& abTestData) {
    return Inkvale::LiveOpsProposeSettings::FromAbTest(
        abTestData,
        {&AbTestData::isMonopolyAvailable, &AbTestData::minLevelForMonopoly, &AbTestData::monopolyDurationSeconds,
         &AbTestData::monopolySpinOffUseReloadTimer, &AbTestData::monopolyReloadTime,
         &AbTestData::monopolyNotificationSecondsBeforeLiveOpsFinish, &AbTestData::monopolyAvailabilitySettings});
}

void MonopolySettings::Fields(FieldVisitor& visit) {
    SingleRewardPackSettings::Fields(visit);
    visit("cellRewards", cellRewards);
    visit("cellNoMansionRewards", cellNoMansionRewards);
    visit("firstLapsRewards", firstLapsRewards);
    visit("firstLapsRewardsNoMansion", firstLapsRewardsNoMansion);
    visit("secondLapsRewards", secondLapsRewards);
    visit("thirdLapsWeaponRewards", thirdLapsWeaponRewards);
    visit("thirdLapsShooterRewards", thirdLapsShooterRewards);
    visit("thirdLapsCurrencyRewards", thirdLapsCurrencyRewards);
    visit("countsLapsForReward", countsLapsForReward);
    visit("rollDropWeight", rollDropWeight);
    visit("firstStartReward", firstStartReward);
    visit("rewardForAds", rewardForAds);
    visit("rewardForCurrencyBuy", rewardForCurrencyBuy);
}

bool MonopolySettings::IsMansionAvailable() {
    return GameServices::Instance()->AbTestService()->CommonData().isMansionAvailable;
}

RewardList MonopolySettings::GetCommonShowRewardPack() {
    return ToList(IsMansionAvailable() ? cellRewards : cellNoMansionRewards);
}

// Must pick its list as `GetCommonShowRewardPack` does, because the controller divides the stored
// steps by this size: with 20 cells, 45 steps make 2 laps and stand on cell 5.
int MonopolySettings::DescMovementsForLaps() {
    return static_cast<int>((IsMansionAvailable() ? cellRewards : cellNoMansionRewards).size());
}

int MonopolySettings::GenerateRollValue() const {
    return RandomExtentions::RandomWeight(rollDropWeight);
}

// Each path adds three entries, null ones included, because the controller matches rewards to lap
// counts by index.
RewardList MonopolySettings::GetRandomLapReward(int eventIndex) const {
    RewardList laps;
    laps.push_back(RewardDataUtility::GetRandomReward(
        ToList(IsMansionAvailable() ? firstLapsRewards : firstLapsRewardsNoMansion)));
    laps.push_back(RewardDataUtility::GetRandomReward(NotOwned(secondLapsRewards)));

    if (eventIndex == 1 || eventIndex == 2) {
        // Event 2 with two skins listed takes index 1, without the availability filter; with one
        // listed, 1 >= 2 fails and the first available skin is taken.
        if (std::ssize(thirdLapsShooterRewards) >= eventIndex) {
            laps.push_back(thirdLapsShooterRewards[eventIndex - 1]);
        } else {
            const RewardList free = NotOwned(thirdLapsShooterRewards);
            laps.push_back(free.empty() ? nullptr : free.front());
        }
        return laps;
    }

    RewardList candidates = NotOwned(thirdLapsWeaponRewards);
    const RewardList shooters = NotOwned(thirdLapsShooterRewards);
    candidates.insert(candidates.end(), shooters.begin(), shooters.end());
    // Currency is only a fallback: one available skin of either kind keeps it out of the draw.
    if (candidates.empty()) candidates = ToList(thirdLapsCurrencyRewards);
    laps.push_back(RewardDataUtility::GetRandomReward(std::move(candidates)));
    return laps;
}

}  // namespace Inkvale
