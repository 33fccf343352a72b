/*
 * Holds the fixed texts that name availability parameters and the reasons for a failed check. A
 * parameter's name is only half of its key: AdAvailabilityParametersLib files it under an ad
 * module as well, so the same name can stand for different parameters in two modules.
 * AdPlacementBuilder looks names up as a placement model spells them, and a text changed here must
 * be changed in such models too.
 */
#pragma once

namespace Inkvale {

/// The names of the predefined availability parameters.
namespace AdAvailabilityParameterType {
// The type is const char*, so == between two of these compares addresses; compare through
// std::string or std::string_view. The fallback placement in AdPlacementsController is called
// "Default" too, but placements and parameters are kept in separate maps.
inline constexpr auto DefaultParameter = "Default";
inline constexpr auto PersonalDataNotDeleted = "PersonalDataNotDeleted";
inline constexpr auto DelayBetweenInterstitials = "DelayBetweenInterstitials";
// The spelling is part of the key and has to be matched letter for letter, or the lookup throws.
inline constexpr auto MinLevelForIntestitialShowing = "MinLevelForIntestitialShowing";
inline constexpr auto GalleryOpenInterstitialAvailable = "GalleryOpenInterstitialAvailable";
inline constexpr auto GalleryCloseInterstitialAvailable = "GalleryCloseInterstitialAvailable";
inline constexpr auto SettingsOpenInterstitialAvailable = "SettingsOpenInterstitialAvailable";
inline constexpr auto SettingsCloseInterstitialAvailable = "SettingsCloseInterstitialAvailable";
inline constexpr auto AfterBackgroundInterstitialAvailable = "AfterBackgroundInterstitialAvailable";
inline constexpr auto BeforeResultInterstitialAvailable = "BeforeResultInterstitialAvailable";
inline constexpr auto AfterResultInterstitialAvailable = "AfterResultInterstitialAvailable";
inline constexpr auto InGameRestartInterstitialAvailable = "InGameRestartInterstitialAvailable";
inline constexpr auto NineChestInterstitialAvailable = "NineChestInterstitialAvailable";
inline constexpr auto InactivityInterstitialAvailable = "InactivityInterstitialAvailable";
inline constexpr auto InterstitialBetweenLevelSegmentsAvailable = "InterstitialBetweenLevelSegmentsAvailable";
// A key of its own, apart from DelayBetweenInterstitials: names are compared whole.
inline constexpr auto DelayBetweenInactivityInterstitials = "DelayBetweenInactivityInterstitials";
inline constexpr auto CrossPromoAbTestDataExist = "CrossPromoAbTestDataExist";
inline constexpr auto UpdateCrossPromoDailyData = "UpdateCrossPromoDailyData";
inline constexpr auto CrossPromoPresentationOffset = "CrossPromoPresentationOffset";
inline constexpr auto CrossPromoDailyLimit = "CrossPromoDailyLimit";
inline constexpr auto DefaultCrossPromoAvailability = "DefaultCrossPromoAvailability";
inline constexpr auto MinLevelForBannerShowing = "MinLevelForBannerShowing";
}  // namespace AdAvailabilityParameterType

/// Why an availability check failed.
namespace AdAvailabilityErrorType {
inline constexpr auto NoAdAvailable = "NoAdAvailable";
inline constexpr auto AdIsShowing = "AdIsShowing";
inline constexpr auto NoAdServiceAvailable = "NoAdServiceAvailable";
inline constexpr auto NoInternet = "NoInternet";
}  // namespace AdAvailabilityErrorType

}  // namespace Inkvale
