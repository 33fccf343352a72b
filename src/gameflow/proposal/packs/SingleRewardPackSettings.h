#pragma once

#include "core/skins/ShooterSkinType.h"
#include "core/skins/WeaponSkinType.h"
#include "gameflow/proposal/packs/SequenceSingleRewardPackSettings.h"

namespace Inkvale {

/// Adds the common lists, and fills a pack of a fixed size from a row of the sequence and then from those.
class SingleRewardPackSettings : public SequenceSingleRewardPackSettings {
public:
    void Fields(FieldVisitor& visit) override;
    RewardList SelectSequenceRewardData(const RewardList& allCurrentSequenceReward) override;

    RewardList AvailableRewardData() const;
    RewardList AvailableCurrencyRewardData() const;
    RewardList AvailablePremiumCurrencyRewardData() const;
    RewardList AvailableShooterSkinsRewardData() const;
    RewardList AvailableWeaponSkinsRewardData() const;
    RewardList AvailableSkinsRewardData() const;

    /// For authors: each logs whether the common lists hold the skin.
    void CheckShooterSkinExists(ShooterSkinType skinType) const;
    void CheckWeaponSkinExists(WeaponSkinType skinType) const;

protected:
    /// Gives this receive type to every authored reward that has none.
    void DefaultReceiveTypeTo(RewardDataReceiveType receiveType, const RewardList& furtherRewards) const;
    /// Appends a random one of the candidates, if there is any.
    static void AddRandomReward(RewardList& pack, RewardList candidates);
    static void SortByReceiveType(RewardList& pack);

    int rewardCountInPack = 0;
    int skinsCountInPack = 0;
    std::vector<std::shared_ptr<CurrencyReward>> currencyRewards;
    std::vector<std::shared_ptr<ShooterSkinReward>> shooterSkinRewards;
    std::vector<std::shared_ptr<WeaponSkinReward>> weaponSkinRewards;
    std::vector<std::shared_ptr<CurrencyReward>> premiumCurrencyRewards;
};

}  // namespace Inkvale
