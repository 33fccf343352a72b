#include "core/persistence/StoredValues.h"

#include "engine/base/Log.h"

namespace Inkvale {

std::optional<DateTime> StoredValues::Date(std::string_view key) {
    if (CustomPreferenceStore::GetString(key).empty()) return std::nullopt;
    try {
        return CustomPreferenceStore::GetDateTime(key);
    } catch (const std::invalid_argument& error) {
        SetAside(key, error.what());
        return std::nullopt;
    }
}

void StoredValues::SetAside(std::string_view key, std::string_view reason) {
    const std::string asideKey = fmt::format("{}_unreadable", key);
    Log::Error("The stored value \"{}\" is unreadable and is kept as \"{}\": {}", key, asideKey, reason);
    CustomPreferenceStore::SetString(asideKey, CustomPreferenceStore::GetString(key));
    CustomPreferenceStore::DeleteKey(key);
}

}  // namespace Inkvale
