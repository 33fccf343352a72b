/*
 * Reads dates so that an empty entry and an unreadable one both come back as none, the unreadable
 * one being set aside first.
 */
#include "core/persistence/StoredValues.h"

namespace Inkvale {

std::optional<DateTime> StoredValues::Date(std::string_view key) {
    if (CustomPreferenceStore::GetString(key).empty()) return std::nullopt;
    try {
        return CustomPreferenceStore::GetDateTime(key);
    } catch (const std::invalid_argument& error) {
        CustomPreferenceStore::SetAside(key, error.what());
        return std::nullopt;
    }
}

std::optional<DateTime> StoredValues::PastDate(std::string_view key) {
    const std::optional<DateTime> stored = Date(key);
    const DateTime now = DateTime::Now();
    // An absent date passes through as none, and one equal to now already counts as past.
    if (!stored || *stored <= now) return stored;
    CustomPreferenceStore::SetDateTime(key, now);
    return now;
}

}  // namespace Inkvale
