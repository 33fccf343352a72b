#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/DateTime.h"
#include "engine/base/Fields.h"

namespace Inkvale {

/// Typed access to the player's stored state; it fixes the form in which each kind of value is kept. A key that is
/// absent or holds another kind gives the default. A number that is not finite, or beyond the range of its type, is
/// unreadable: it is set aside and gives the default. Main thread only.
class CustomPreferenceStore {
public:
    /// As the integers 1 and 0; only 1 is true.
    static void SetBool(std::string_view key, bool value, bool isSaveImmediately = false);
    static bool GetBool(std::string_view key, bool defaultValue = false);

    static void SetInt(std::string_view key, int value, bool isSaveImmediately = false);
    static int GetInt(std::string_view key, int defaultValue = 0);

    static void SetFloat(std::string_view key, float value, bool isSaveImmediately = false);
    static float GetFloat(std::string_view key, float defaultValue = 0);

    /// As text of 17 digits. Text that is no number gives the default.
    static void SetDouble(std::string_view key, double value, bool isSaveImmediately = false);
    static double GetDouble(std::string_view key, double defaultValue = 0);

    /// As the decimal text of its binary form. Other text throws std::invalid_argument.
    static void SetDateTime(std::string_view key, DateTime value, bool isSaveImmediately = false);
    static DateTime GetDateTime(std::string_view key, DateTime defaultValue = DateTime::MinValue());

    static void SetString(std::string_view key, std::string_view value, bool isSaveImmediately = false);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    /// As the member's name. An unknown name throws std::invalid_argument.
    template <DescribedEnum T>
    static void SetEnumValue(std::string_view key, T value, bool isSaveImmediately = false) {
        SetString(key, EnumName(value), isSaveImmediately);
    }

    template <DescribedEnum T>
    static T GetEnumValue(std::string_view key, T defaultValue = {}) {
        const std::string name = GetString(key);
        if (name.empty()) return defaultValue;
        if (const std::optional<T> value = ParseEnum<T>(name)) return *value;
        ThrowUnreadable(key, DescribeEnum(defaultValue).Name());
    }

    /// As compact JSON; a null record as "". Reading starts from a new T, not from the default, and throws JsonError
    /// for text that does not fit.
    template <class T>
    static void SetObjectValue(std::string_view key, const T& value, bool saveImmediately = false) {
        const Json json = ToJson(value);
        SetString(key, json.IsNull() ? "" : json.Dump(), saveImmediately);
    }

    template <class T>
    static T GetObjectValue(std::string_view key, T defaultValue = {}) {
        const std::string text = GetString(key);
        if (text.empty()) return defaultValue;
        return FromJson<T>(Json::Parse(text));
    }

    static bool HasKey(std::string_view key);
    /// See `PreferenceStore::Revision`: it also moves on when the game's store is replaced.
    static std::uint64_t Revision();
    /// Neither commits: the deletion goes into the next commit, with whatever else the caller decides in its frame.
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    /// Writes every change made so far to the file in one transaction, at once. A decision that earns or spends
    /// something calls it once, after everything that the decision changes is in the store; otherwise changes reach
    /// the file at the end of a frame within a second, and on background and quit.
    static void Commit();

    /// Logs the unreadable value, keeps it as it is stored under its key plus "_unreadable", and deletes the key.
    static void SetAside(std::string_view key, std::string_view reason);

private:
    [[noreturn]] static void ThrowUnreadable(std::string_view key, std::string_view expected);
};

}  // namespace Inkvale
