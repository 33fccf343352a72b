/*
 * Moves an integer by reading it, deleting its key and writing the value under the target key, so
 * a second run finds nothing to move and leaves the target alone.
 */
#include "core/persistence/PrefsUtility.h"

#include "foundation/preferences/CustomPreferenceStore.h"

namespace Inkvale {

std::optional<int> PrefsUtility::TryDefineRestoreNeedInt(std::string_view prefsKey) {
    if (!CustomPreferenceStore::HasKey(prefsKey)) return std::nullopt;
    const int previousValue = CustomPreferenceStore::GetInt(prefsKey);
    // The value must be read before this, since it goes with the key.
    CustomPreferenceStore::DeleteKey(prefsKey);
    return previousValue;
}

bool PrefsUtility::TryRestoreInt(std::string_view oldPrefsKey, std::string_view targetPrefsKey) {
    const std::optional<int> value = TryDefineRestoreNeedInt(oldPrefsKey);
    if (value) CustomPreferenceStore::SetInt(targetPrefsKey, *value);
    return value.has_value();
}

}  // namespace Inkvale
