/*
 * Enters the proposals' rewards and settings in TypeRegistry, pairing each class with a name, and
 * then lets the spin roulette's folder add its own types.
 */
#include "gameflow/proposal/RegisterProposalTypes.h"

#include "core/rewards/CommonRewardSettings.h"
#include "engine/base/TypeRegistry.h"
#include "gameflow/proposal/packs/PremiumShopResultRewardPackSettings.h"
#include "gameflow/proposal/packs/ShopResultRewardPackSettings.h"
#include "gameflow/proposal/rateus/RateUsSettings.h"
#include "gameflow/proposal/rewards/ChestReward.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"
#include "gameflow/proposal/rewards/ForcemeterReward.h"
#include "gameflow/proposal/rewards/ShooterSkinReward.h"
#include "gameflow/proposal/rewards/SpinRouletteReward.h"
#include "gameflow/proposal/rewards/WeaponSkinReward.h"
#include "gameflow/proposal/skins/AdsSkinPanels.h"
#include "gameflow/proposal/spinroulette/RegisterSpinRouletteTypes.h"
#include "pets/rewards/PetSkinReward.h"

namespace Inkvale {

void RegisterProposalTypes() {
    // The string, not the C++ class name, is what content and stored records refer to. When a
    // class is renamed its string has to stay, or data written under the old name no longer finds
    // its type. A new reward or settings class of these proposals needs a line here before such
    // data is read.
    TypeRegistry::Add<RewardData>("RewardData");
    TypeRegistry::Add<CurrencyReward>("CurrencyReward");
    TypeRegistry::Add<ShooterSkinReward>("ShooterSkinReward");
    TypeRegistry::Add<WeaponSkinReward>("WeaponSkinReward");
    TypeRegistry::Add<PetSkinReward>("PetSkinReward");
    TypeRegistry::Add<ForcemeterReward>("ForcemeterReward");
    TypeRegistry::Add<SpinRouletteReward>("SpinRouletteReward");
    TypeRegistry::Add<SpinRouletteCashReward>("SpinRouletteCashReward");
    TypeRegistry::Add<SpinRouletteSkinReward>("SpinRouletteSkinReward");
    // The spelling is part of the stored name, so it has to match the data letter for letter.
    TypeRegistry::Add<SpinRouletteWaiponReward>("SpinRouletteWaiponReward");
    TypeRegistry::Add<ChestReward>("ChestReward");
    TypeRegistry::Add<CommonRewardSettings>("CommonRewardSettings");
    TypeRegistry::Add<ShopResultRewardPackSettings>("ShopResultRewardPackSettings");
    TypeRegistry::Add<PremiumShopResultRewardPackSettings>("PremiumShopResultRewardPackSettings");
    TypeRegistry::Add<AdsShooterSkinPanelSettings>("AdsShooterSkinPanelSettings");
    TypeRegistry::Add<AdsWeaponSkinPanelSettings>("AdsWeaponSkinPanelSettings");
    TypeRegistry::Add<RateUsSettings>("RateUsSettings");
    // The wheel's further types are listed in its own folder; the wheel's rewards are already
    // registered above.
    RegisterSpinRouletteTypes();
}

}  // namespace Inkvale
