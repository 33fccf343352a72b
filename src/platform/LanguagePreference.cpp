/*
 * Carries the chosen language between the preference store and Localization, in both directions.
 */
#include "platform/LanguagePreference.h"

#include "engine/text/Localization.h"
#include "platform/IDevice.h"
#include "platform/Platform.h"
#include "platform/PreferenceStore.h"

namespace Inkvale {
namespace {

constexpr std::string_view Key = "language";

void StoreLanguage() {
    Platform::Preferences().SetString(Key, Localization::CurrentLanguage());
}

}  // namespace

void RestoreLanguage() {
    const std::string stored = Platform::Preferences().GetString(Key);
    Localization::SetCurrentLanguage(
        Localization::HasLanguage(stored) ? stored : Localization::LanguageOfCode(Platform::Device().Facts().language));
    // Added after the language is set, so that restoring does not itself write the device's
    // language into the store as if it had been chosen.
    Localization::OnLanguageChanged.Add(StoreLanguage);
}

}  // namespace Inkvale
