/*
 * Holds the placement names as compile-time C strings, which convert to the std::string that a
 * PlacementCheck takes, so the struct has no state and needs no instance.
 */
#pragma once

namespace Inkvale {

/// The names of the standard ad placements.
struct AdPlacementType {
    static constexpr const char* GalleryOpen = "GalleryOpen";
    static constexpr const char* GalleryClose = "GalleryClose";
    static constexpr const char* SettingsOpen = "SettingsOpen";
    static constexpr const char* SettingsClose = "SettingsClose";
    static constexpr const char* Background = "Background";
    static constexpr const char* Inactivity = "Inactivity";
    static constexpr const char* BeforeResult = "BeforeResult";
    static constexpr const char* AfterResult = "AfterResult";
    static constexpr const char* InGameRestart = "InGameRestart";
    // The text begins with a digit, which a C++ identifier cannot do, so the constant's name and
    // its value differ here; the value is the placement's name.
    static constexpr const char* NineChests = "9ChestInterstitial";
    static constexpr const char* NextLevelSegment = "NextLevelSegment";
    static constexpr const char* DefaultPlacement = "Default";
    static constexpr const char* DefaultPlacementWithoutTimeAndMinLevelLimit = "Default_WithoutTimeAndMinLevelLimit";
    static constexpr const char* DefaultCrossPromoPlacement = "DefaultCrossPromo";
};

}  // namespace Inkvale
