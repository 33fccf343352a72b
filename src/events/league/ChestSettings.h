#pragma once

#include <memory>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "gameflow/proposal/packs/RewardPackSettings.h"
#include "gameflow/proposal/rewards/ChestReward.h"

namespace Inkvale {

class CurrencyReward;
class PetSkinReward;
class ShooterSkinReward;
class WeaponSkinReward;

/// What a chest may hold.
INKVALE_ENUM(ChestRewardType, None = 0, ShooterSkin = 2, WeaponSKin = 4, PetSkin = 8, SoftCurrency = 16,
             HardCurrency = 32, MansionHammers = 64, BonesCurrency = 128);

/// The skins that chests draw from.
class ChestSkinsRewardSettings final : public RewardPackSettings {
public:
    void Fields(FieldVisitor& visit) override;

    /// A skin not owned yet, by weight; null when every one is owned.
    std::shared_ptr<RewardData> RandomShooterSkinReward() const;
    std::shared_ptr<RewardData> RandomWeaponSkinReward() const;
    std::shared_ptr<RewardData> RandomPetSkinReward() const;

    std::vector<std::shared_ptr<ShooterSkinReward>> shooterSkinRewards;
    std::vector<std::shared_ptr<WeaponSkinReward>> weponSkinRewards;
    std::vector<std::shared_ptr<PetSkinReward>> petSkinRewards;
};

/// One chest type: at most one skin, and an amount of each currency it is set up for.
struct ChestData {
    void Fields(FieldVisitor& visit);

    bool Has(ChestRewardType flag) const { return (static_cast<int>(chestRewardMask) & static_cast<int>(flag)) != 0; }
    bool CanShowSoftCurrencyField() const { return Has(ChestRewardType::SoftCurrency); }
    bool CanShowHardCurrencyField() const { return Has(ChestRewardType::HardCurrency); }
    bool CanShowMansionHammersField() const { return Has(ChestRewardType::MansionHammers); }
    bool CanShowBonesCurrencyField() const { return Has(ChestRewardType::BonesCurrency); }
    bool CanShowSkinField() const {
        return Has(ChestRewardType::ShooterSkin) || Has(ChestRewardType::WeaponSKin) || Has(ChestRewardType::PetSkin);
    }

    /// A fresh draw at every call.
    RewardList RandomChestRewards() const;

    ChestType chestType = ChestType::None;
    ChestRewardType chestRewardMask = ChestRewardType::None;
    std::vector<std::shared_ptr<CurrencyReward>> softCurrencyRewards;
    std::vector<std::shared_ptr<CurrencyReward>> hardCurrencyRewards;
    std::vector<std::shared_ptr<CurrencyReward>> mansionHammersCurrencyRewards;
    std::vector<std::shared_ptr<CurrencyReward>> bonesCurrencyRewards;
    Ref<ChestSkinsRewardSettings> chestSkinsRewardData;
};

/// What each chest type holds.
class ChestSettings final : public Asset {
public:
    void Fields(FieldVisitor& visit) override;

    /// Null, with a line in the log, for a type without data.
    const ChestData* GetChestData(ChestType chestType) const;

    OrderedMap<ChestType, ChestData> chestsData;
};

}  // namespace Inkvale
