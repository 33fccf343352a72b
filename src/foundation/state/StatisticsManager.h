/*
 * Declares the statistics service: the keys its values are saved under, the defaults used until a
 * value is saved, and its entry for the start-up queue. It adds no data members of its own, so the
 * preference store holds the whole state.
 */
#pragma once

#include "foundation/contracts/IStatisticsManager.h"
#include "foundation/services/InitQueueServiceAttribute.h"

namespace Inkvale {

/// Keeps the framework's switches and counters in the preference store, and nowhere else.
class StatisticsManager final : public Object, public IStatisticsManager {
public:
    // Saved values are found by these names alone, so renaming a key leaves the old value behind
    // and the setting reads as its default again.
    static constexpr std::string_view SettingsVibrationState = "settings_vibration_state";
    static constexpr std::string_view SettingsMusicState = "settings_music_state";
    static constexpr std::string_view SettingsSoundState = "settings_sound_state";
    static constexpr std::string_view CurrentLevelNumberKey = "current_level_number";
    static constexpr std::string_view CurrentKeysCountKey = "current_keys_count";
    static constexpr std::string_view CurrentStarsCountKey = "current_stars_count";
    static constexpr std::string_view SoftCurrencyKey = "soft_currency";
    static constexpr std::string_view CountryCodeKey = "country_code";

    static constexpr bool IsVibrationEnabledByDefault = true;
    static constexpr bool IsMusicEnabledByDefault = true;
    static constexpr bool IsSoundEnabledByDefault = true;
    // Must stay at 1 or more, since it also replaces a stored number below 1.
    static constexpr int CurrentLevelNumberByDefault = 1;
    // A counter set to its default before any save is not written, so changing a default here
    // changes what such a player reads.
    static constexpr int CurrentKeysCountByDefault = 0;
    static constexpr int CurrentStarsCountByDefault = 0;
    static constexpr int SoftCurrencyDefault = 0;
    static constexpr std::string_view ChinaCountryCode = "ch";

    // Only the order and the bound type are given, where DataStateService also supplies a shared
    // instance.
    static InitQueueServiceAttribute InitQueueService() { return {-10, ServiceType::Of<IStatisticsManager>()}; }

    bool IsVibrationEnabled() const override;
    void SetVibrationEnabled(bool value) override;
    bool IsMusicEnabled() const override;
    void SetMusicEnabled(bool value) override;
    bool IsSoundEnabled() const override;
    void SetSoundEnabled(bool value) override;
    int CurrentLevelNumber() const override;
    void SetCurrentLevelNumber(int value) override;
    int CurrentKeysCount() const override;
    void SetCurrentKeysCount(int value) override;
    int CurrentStarsCount() const override;
    void SetCurrentStarsCount(int value) override;
    int SoftCurrency() const override;
    void SetSoftCurrency(int value) override;
    std::string CountryCode() const override;
    void SetCountryCode(std::string_view value) override;
    bool IsLocatedInChina() const override { return CountryCode() == ChinaCountryCode; }
};

}  // namespace Inkvale
