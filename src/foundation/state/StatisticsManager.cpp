/*
 * Passes each setting and counter straight to CustomPreferenceStore and keeps no copy, so a getter
 * reads the store on every call. The switches and the country code are written on every set, while
 * the counters first compare with their getter and skip an equal value. Only the level number also
 * raises an event.
 */
#include "foundation/state/StatisticsManager.h"

#include "foundation/preferences/CustomPreferenceStore.h"

namespace Inkvale {

bool StatisticsManager::IsVibrationEnabled() const {
    return CustomPreferenceStore::GetBool(SettingsVibrationState, IsVibrationEnabledByDefault);
}

void StatisticsManager::SetVibrationEnabled(bool value) {
    CustomPreferenceStore::SetBool(SettingsVibrationState, value);
}

bool StatisticsManager::IsMusicEnabled() const {
    return CustomPreferenceStore::GetBool(SettingsMusicState, IsMusicEnabledByDefault);
}

void StatisticsManager::SetMusicEnabled(bool value) {
    CustomPreferenceStore::SetBool(SettingsMusicState, value);
}

bool StatisticsManager::IsSoundEnabled() const {
    return CustomPreferenceStore::GetBool(SettingsSoundState, IsSoundEnabledByDefault);
}

void StatisticsManager::SetSoundEnabled(bool value) {
    CustomPreferenceStore::SetBool(SettingsSoundState, value);
}

// A spoilt save may hold a number below the first level, which the placements refuse: the count starts over.
int StatisticsManager::CurrentLevelNumber() const {
    const int stored = CustomPreferenceStore::GetInt(CurrentLevelNumberKey, CurrentLevelNumberByDefault);
    // A stored 0 or -3 reads as 1, while 7 stays 7. The store itself is not corrected here.
    return stored >= 1 ? stored : CurrentLevelNumberByDefault;
}

void StatisticsManager::SetCurrentLevelNumber(int value) {
    // The comparison uses the corrected number, and returning here also keeps listeners quiet when
    // nothing changes.
    if (value == CurrentLevelNumber()) return;
    CustomPreferenceStore::SetInt(CurrentLevelNumberKey, value);
    // The store is written first, so a listener that reads the level back gets the new one.
    OnCurrentLevelChanged.Raise(value);
}

int StatisticsManager::CurrentKeysCount() const {
    return CustomPreferenceStore::GetInt(CurrentKeysCountKey, CurrentKeysCountByDefault);
}

void StatisticsManager::SetCurrentKeysCount(int value) {
    // A key not yet saved reads as the default, so setting 0 on a fresh store writes nothing.
    if (value != CurrentKeysCount()) CustomPreferenceStore::SetInt(CurrentKeysCountKey, value);
}

int StatisticsManager::CurrentStarsCount() const {
    return CustomPreferenceStore::GetInt(CurrentStarsCountKey, CurrentStarsCountByDefault);
}

void StatisticsManager::SetCurrentStarsCount(int value) {
    if (value != CurrentStarsCount()) CustomPreferenceStore::SetInt(CurrentStarsCountKey, value);
}

int StatisticsManager::SoftCurrency() const {
    return CustomPreferenceStore::GetInt(SoftCurrencyKey, SoftCurrencyDefault);
}

void StatisticsManager::SetSoftCurrency(int value) {
    if (value != SoftCurrency()) CustomPreferenceStore::SetInt(SoftCurrencyKey, value);
}

std::string StatisticsManager::CountryCode() const {
    return CustomPreferenceStore::GetString(CountryCodeKey);
}

void StatisticsManager::SetCountryCode(std::string_view value) {
    CustomPreferenceStore::SetString(CountryCodeKey, value);
}

}  // namespace Inkvale
