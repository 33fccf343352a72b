/*
 * Sets up the three skin shops, which differ in their preference key, their starter item and how
 * they answer for a price. Granting, buying and saving are left to `IngameItemsShop`.
 */
#include "core/shop/SkinShops.h"

#include "core/keys/PrefsKeys.h"
#include "core/settings/IngameData.h"
#include "core/skins/WeaponSkinSettings.h"
#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

ShooterSkinsShop::ShooterSkinsShop(IPlayerStatisticService* playerStatistic)
    : IngameItemsShop(PrefsKeys::Shop::BoughtShooterSkinsUpdate, playerStatistic, {ShooterSkinType::Archer}) {}

// `Buy` asks the price before it touches the currency, so buying an outfit that is not owned
// throws with nothing spent.
float ShooterSkinsShop::GetItemPrice(ShooterSkinType) const {
    throw std::logic_error("No logic for price");
}

WeaponSkinsShop::WeaponSkinsShop(IPlayerStatisticService* playerStatistic)
    : IngameItemsShop(PrefsKeys::Shop::BoughtWeaponSkinsUpdate, playerStatistic, {WeaponSkinType::BowDefault}) {}

float WeaponSkinsShop::GetItemPrice(WeaponSkinType type) const {
    return IngameData::Settings().weaponSkinSettings->FindPrice(type);
}

// None is the starter, so `IsBought(PetSkinType::None)` holds from the start.
PetSkinsShop::PetSkinsShop(IPlayerStatisticService* playerStatistic)
    : IngameItemsShop(PrefsKeys::Shop::BoughtPetSkinsUpdate, playerStatistic, {PetSkinType::None}) {}

float PetSkinsShop::GetItemPrice(PetSkinType) const {
    CustomDebug::LogError("No logic implemented for pets prices");
    return 0.0f;
}

}  // namespace Inkvale
