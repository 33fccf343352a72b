#pragma once

#include <optional>

#include "engine/base/Fields.h"
#include "foundation/preferences/CustomPreferenceStore.h"

namespace Inkvale {

/// Reads from the preference store without ever failing: one damaged value must not stop the game. What cannot be
/// read is set aside (`CustomPreferenceStore::SetAside`) and counts as absent.
class StoredValues {
public:
    template <class T>
    static std::optional<T> Record(std::string_view key) {
        const std::string text = CustomPreferenceStore::GetString(key);
        if (text.empty()) return std::nullopt;
        try {
            return FromJson<T>(Json::Parse(text));
        } catch (const JsonError& error) {
            CustomPreferenceStore::SetAside(key, error.what());
            return std::nullopt;
        }
    }

    template <DescribedEnum T>
    static T Enum(std::string_view key, T defaultValue = {}) {
        try {
            return CustomPreferenceStore::GetEnumValue(key, defaultValue);
        } catch (const std::invalid_argument& error) {
            CustomPreferenceStore::SetAside(key, error.what());
            return defaultValue;
        }
    }

    static std::optional<DateTime> Date(std::string_view key);
    /// A date of something that has happened. One later than now, stored while the clock was ahead, is read as now,
    /// and stored so: counted from then, a wait would last as long as the clock was wrong, years at times.
    static std::optional<DateTime> PastDate(std::string_view key);
};

}  // namespace Inkvale
