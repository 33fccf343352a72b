/*
 * Names the ad placements and one ad parameter as compile-time strings, grouped by kind of ad.
 * With auto each constant is a const char pointer, so == between two of them compares addresses;
 * compare them as std::string or std::string_view.
 */
#pragma once

namespace Inkvale {

/// The game's own interstitial placements; the standard ones are in `AdPlacementType`.
namespace AdsInterstitialPlaceKeys {
inline constexpr auto BetweenSublevels = "BetweenSublevels";
/// The name of a parameter, not of a placement.
inline constexpr auto BackgroundInterstitialParameter = "BackgroundInterstitialParameter";
// AdsVideoPlaceKeys has a constant of the same name with a different value, so the namespace
// decides which placement is meant.
inline constexpr auto SeasonEventScreenReward = "season_event_screen_inter";
}  // namespace AdsInterstitialPlaceKeys

namespace AdsVideoPlaceKeys {
inline constexpr auto None = "none";
inline constexpr auto SkipLevel = "skip_lvl";
inline constexpr auto Roulette = "roulette";
// The text does not follow from the constant's name, so renaming the constant must leave the
// string alone.
inline constexpr auto ShopResult = "shop_free_weapon";
inline constexpr auto ClaimSkin = "claim_skin";
inline constexpr auto CurrencyBonus = "currency_bonus";
inline constexpr auto ProgressBonus = "progress_bonus";
inline constexpr auto SpinRoulette = "spin_roulette";
inline constexpr auto ShooterSkinsPanel = "shooter_skins_panel";
inline constexpr auto PetSkinsPanel = "pet_skins_panel";
inline constexpr auto WeaponSkinsPanel = "weapon_skins_panel";
inline constexpr auto BonusLevelPropose = "bonus_level_propose";
inline constexpr auto Forcemeter = "force_meter_hit";
inline constexpr auto MansionHammers = "mansion_hammers";
inline constexpr auto MansionKeys = "mansion_keys";
inline constexpr auto MonopolyScreenRollBones = "monopoly_screen_roll_bones";
inline constexpr auto SeasonEventScreenReward = "season_event_screen_reward";
inline constexpr auto PetCharge = "pet_charge";
}  // namespace AdsVideoPlaceKeys

namespace BannerPlacements {
inline constexpr auto None = "";
inline constexpr auto GameLaunch = "GameLaunch";
}  // namespace BannerPlacements

}  // namespace Inkvale
