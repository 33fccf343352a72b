#pragma once

#include <optional>
#include <string_view>

namespace Inkvale {

/// Moves integers from the keys of earlier versions.
class PrefsUtility {
public:
    /// Takes the integer out of the store, if the key is there.
    static std::optional<int> TryDefineRestoreNeedInt(std::string_view prefsKey);
    /// False when the old key is absent.
    static bool TryRestoreInt(std::string_view oldPrefsKey, std::string_view targetPrefsKey);
};

}  // namespace Inkvale
