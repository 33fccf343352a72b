/*
 * Translates typed values to and from the kinds that Platform::Preferences() holds: bools travel
 * as integers, doubles and dates as text. Setters change the store and commit only when asked to.
 * The number getters hand a value that they cannot represent to SetAside, which frees the key, so
 * the next read simply gives the default. A date that does not parse throws instead and stays
 * under its key.
 */
#include "foundation/preferences/CustomPreferenceStore.h"

#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "foundation/text/StringExtension.h"
#include "platform/Platform.h"
#include "platform/PreferenceStore.h"

namespace Inkvale {

void CustomPreferenceStore::SetBool(std::string_view key, bool value, bool isSaveImmediately) {
    SetInt(key, value ? 1 : 0, isSaveImmediately);
}

bool CustomPreferenceStore::GetBool(std::string_view key, bool defaultValue) {
    // The default counts only when GetInt finds no usable integer: a stored 2 reads as false even
    // if the default is true.
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void CustomPreferenceStore::SetInt(std::string_view key, int value, bool isSaveImmediately) {
    Platform::Preferences().SetInt(key, value);
    // Commits everything that is pending in the store, not just this key.
    if (isSaveImmediately) Commit();
}

int CustomPreferenceStore::GetInt(std::string_view key, int defaultValue) {
    // get_if gives null both for a null pointer and for a value of another kind, so an absent key
    // and a key that holds, say, text take the same way out.
    const auto* stored = std::get_if<std::int64_t>(Platform::Preferences().Find(key));
    if (stored == nullptr) return defaultValue;
    // Has to come before the cast, which would wrap silently: 2147483648 would turn into
    // -2147483648.
    if (*stored < std::numeric_limits<int>::min() || *stored > std::numeric_limits<int>::max()) {
        SetAside(key, fmt::format("{} is beyond a 32-bit integer", *stored));
        return defaultValue;
    }
    return static_cast<int>(*stored);
}

void CustomPreferenceStore::SetFloat(std::string_view key, float value, bool isSaveImmediately) {
    Platform::Preferences().SetFloat(key, value);
    if (isSaveImmediately) Commit();
}

float CustomPreferenceStore::GetFloat(std::string_view key, float defaultValue) {
    const auto* stored = std::get_if<double>(Platform::Preferences().Find(key));
    if (stored == nullptr) return defaultValue;
    // The store reads a NaN back from its file as it keeps one, as NULL, and a float would take a larger number as
    // an infinity: kept, a balance of either would swallow every later grant.
    if (!std::isfinite(*stored) || std::abs(*stored) > std::numeric_limits<float>::max()) {
        SetAside(key, fmt::format("{} is no finite float", *stored));
        return defaultValue;
    }
    return static_cast<float>(*stored);
}

void CustomPreferenceStore::SetDouble(std::string_view key, double value, bool isSaveImmediately) {
    // Seventeen significant digits bring any finite double back exactly: 0.1 is kept as
    // 0.10000000000000001.
    SetString(key, fmt::format("{:.17G}", value), isSaveImmediately);
}

double CustomPreferenceStore::GetDouble(std::string_view key, double defaultValue) {
    const std::optional<double> value = StringExtension::TryParse<double>(GetString(key));
    // Only text that did parse can be set aside; text that did not stays under its key, and the
    // default is returned below.
    if (value && !std::isfinite(*value)) {
        SetAside(key, fmt::format("{} is no finite number", *value));
        return defaultValue;
    }
    return value.value_or(defaultValue);
}

void CustomPreferenceStore::SetDateTime(std::string_view key, DateTime value, bool isSaveImmediately) {
    SetString(key, std::to_string(value.ToBinary()), isSaveImmediately);
}

DateTime CustomPreferenceStore::GetDateTime(std::string_view key, DateTime defaultValue) {
    const std::string text = GetString(key);
    // Empty text counts as an absent date. Without this test it would go on to the parser, and a
    // failure there throws.
    if (text.empty()) return defaultValue;
    const auto binary = StringExtension::TryParse<std::int64_t>(text);
    if (!binary) ThrowUnreadable(key, "date");
    return DateTime::FromBinary(*binary);
}

void CustomPreferenceStore::SetString(std::string_view key, std::string_view value, bool isSaveImmediately) {
    Platform::Preferences().SetString(key, value);
    if (isSaveImmediately) Commit();
}

std::string CustomPreferenceStore::GetString(std::string_view key, std::string_view defaultValue) {
    return Platform::Preferences().GetString(key, defaultValue);
}

bool CustomPreferenceStore::HasKey(std::string_view key) {
    return Platform::Preferences().HasKey(key);
}

std::uint64_t CustomPreferenceStore::Revision() {
    return Platform::Preferences().Revision();
}

void CustomPreferenceStore::DeleteKey(std::string_view key) {
    Platform::Preferences().DeleteKey(key);
}

void CustomPreferenceStore::DeleteAll() {
    Platform::Preferences().DeleteAll();
}

void CustomPreferenceStore::Commit() {
    Platform::Preferences().Flush();
}

void CustomPreferenceStore::SetAside(std::string_view key, std::string_view reason) {
    // The value of "coins" moves to "coins_unreadable".
    const std::string asideKey = fmt::format("{}_unreadable", key);
    Log::Error("The stored value \"{}\" is unreadable and is kept as \"{}\": {}", key, asideKey, reason);
    // As it was stored, of whatever type.
    if (const PreferenceValue* value = Platform::Preferences().Find(key)) Platform::Preferences().Set(asideKey, *value);
    // Comes last, since the copy above reads the value from this key. Nothing is committed here,
    // so the copy and the deletion reach the file in the same later commit.
    DeleteKey(key);
}

void CustomPreferenceStore::ThrowUnreadable(std::string_view key, std::string_view expected) {
    // Shared by GetDateTime and GetEnumValue; unlike SetAside it changes nothing in the store.
    throw std::invalid_argument(fmt::format("The stored value of \"{}\" is no {}", key, expected));
}

}  // namespace Inkvale
