#include "gameflow/proposal/packs/SingleRewardPackSettings.h"

#include "engine/base/Log.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"
#include "gameflow/proposal/rewards/RewardDataUtility.h"
#include "gameflow/proposal/rewards/ShooterSkinReward.h"
#include "gameflow/proposal/rewards/WeaponSkinReward.h"

namespace Inkvale {

void SingleRewardPackSettings::Fields(FieldVisitor& visit) {
    SequenceSingleRewardPackSettings::Fields(visit);
    visit("rewardCountInPack", rewardCountInPack);
    visit("skinsCountInPack", skinsCountInPack);
    visit("currencyRewards", currencyRewards);
    visit("shooterSkinRewards", shooterSkinRewards);
    visit("weaponSkinRewards", weaponSkinRewards);
    visit("premiumCurrencyRewards", premiumCurrencyRewards);
}

RewardList SingleRewardPackSettings::SelectSequenceRewardData(const RewardList& allCurrentSequenceReward) {
    RewardList pack;
    for (const RewardList& source : {SelectAvailableRewardData(allCurrentSequenceReward), AvailableRewardData()}) {
        while (std::ssize(pack) < rewardCountInPack) {
            RewardList candidates = RewardDataUtility::Except(source, pack);
            if (candidates.empty()) break;
            AddRandomReward(pack, std::move(candidates));
        }
    }
    if (std::ssize(pack) < rewardCountInPack) {
        CustomDebug::LogFormat("Error when generating reward data in {0}", Name());
        CustomDebug::LogFormat("Error for reward pack generating in {0}", Name());
        pack.resize(rewardCountInPack);
    }
    return pack;
}

RewardList SingleRewardPackSettings::AvailableRewardData() const {
    return SelectAvailableRewardData(
        RewardDataUtility::Join(currencyRewards, shooterSkinRewards, weaponSkinRewards, premiumCurrencyRewards));
}

RewardList SingleRewardPackSettings::AvailableCurrencyRewardData() const {
    return SelectAvailableRewardData(RewardDataUtility::Join(currencyRewards));
}

RewardList SingleRewardPackSettings::AvailablePremiumCurrencyRewardData() const {
    return SelectAvailableRewardData(RewardDataUtility::Join(premiumCurrencyRewards));
}

RewardList SingleRewardPackSettings::AvailableShooterSkinsRewardData() const {
    return SelectAvailableRewardData(RewardDataUtility::Join(shooterSkinRewards));
}

RewardList SingleRewardPackSettings::AvailableWeaponSkinsRewardData() const {
    return SelectAvailableRewardData(RewardDataUtility::Join(weaponSkinRewards));
}

RewardList SingleRewardPackSettings::AvailableSkinsRewardData() const {
    return SelectAvailableRewardData(RewardDataUtility::Join(shooterSkinRewards, weaponSkinRewards));
}

void SingleRewardPackSettings::CheckShooterSkinExists(ShooterSkinType skinType) const {
    const bool exists =
        std::ranges::find(shooterSkinRewards, skinType, &ShooterSkinReward::skinType) != shooterSkinRewards.end();
    Log::Info("<color={0}>Skin type: {1}</color>", exists ? "green" : "red", exists);
}

void SingleRewardPackSettings::CheckWeaponSkinExists(WeaponSkinType skinType) const {
    const auto found = std::ranges::find(weaponSkinRewards, skinType, &WeaponSkinReward::skinType);
    const bool exists = found != weaponSkinRewards.end();
    Log::Info("<color={0}>Skin type: {1}. Index is {2}</color>", exists ? "green" : "red", exists,
              exists ? found - weaponSkinRewards.begin() : -1);
}

void SingleRewardPackSettings::DefaultReceiveTypeTo(RewardDataReceiveType receiveType,
                                                    const RewardList& furtherRewards) const {
    RewardList all = RewardDataUtility::Join(currencyRewards, shooterSkinRewards, weaponSkinRewards,
                                             premiumCurrencyRewards, furtherRewards);
    for (const SequenceData& row : sequenceData) all = RewardDataUtility::Join(all, row.AllRewardData());
    for (const auto& reward : all) {
        if (reward->receiveType == RewardDataReceiveType::Default) reward->receiveType = receiveType;
    }
}

void SingleRewardPackSettings::AddRandomReward(RewardList& pack, RewardList candidates) {
    if (auto reward = RewardDataUtility::GetRandomReward(std::move(candidates))) pack.push_back(std::move(reward));
}

void SingleRewardPackSettings::SortByReceiveType(RewardList& pack) {
    std::ranges::stable_sort(pack, {}, &RewardData::receiveType);
}

}  // namespace Inkvale
