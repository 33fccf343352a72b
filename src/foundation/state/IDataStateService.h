#pragma once

#include "foundation/preferences/CustomPreferenceStore.h"
#include "foundation/state/DataState.h"

namespace Inkvale {

/// Named values kept in memory, read from the preference store on first use and written to it on request. The path is
/// the key. Integers, floats, texts, booleans and dates are stored in their usual forms; all else, enumerations and
/// doubles too, as JSON.
class IDataStateService {
public:
    virtual ~IDataStateService() = default;

    template <class T>
    T Get(std::string_view path, T defaultValue = {}) {
        if (!State().TryGet<T>(path)) State().Set(path, Load(path, defaultValue));
        return TryGet<T>(path).value_or(defaultValue);
    }

    /// Looks in memory only.
    template <class T>
    std::optional<T> TryGet(std::string_view path) {
        const T* value = State().TryGet<T>(path);
        return value ? std::optional(*value) : std::nullopt;
    }

    template <class T>
    void Set(std::string_view path, T value, bool writeToPrefs = false) {
        static_assert(!std::is_pointer_v<T>, "a text is set as std::string");
        if (writeToPrefs) Store(path, value);
        State().Set(path, std::move(value));
    }

    /// From memory and from the store.
    virtual void Remove(std::string_view path) = 0;

    /// A plain object passes `DataState::UpdateCallback::Weak(this, ...)`, or the listener keeps it alive.
    void AddListener(std::string valueName, DataState::UpdateCallback callback) {
        State().AddListener(std::move(valueName), std::move(callback));
    }
    void RemoveListener(std::string_view valueName) { State().RemoveListener(valueName); }

protected:
    virtual DataState& State() = 0;

private:
    using Prefs = CustomPreferenceStore;

    static int Load(std::string_view key, int fallback) { return Prefs::GetInt(key, fallback); }
    static float Load(std::string_view key, float fallback) { return Prefs::GetFloat(key, fallback); }
    static bool Load(std::string_view key, bool fallback) { return Prefs::GetBool(key, fallback); }
    static DateTime Load(std::string_view key, DateTime fallback) { return Prefs::GetDateTime(key, fallback); }
    static std::string Load(std::string_view key, const std::string& fallback) {
        return Prefs::GetString(key, fallback);
    }
    template <class T>
    static T Load(std::string_view key, const T& fallback) {
        return Prefs::GetObjectValue(key, fallback);
    }

    static void Store(std::string_view key, int value) { Prefs::SetInt(key, value); }
    static void Store(std::string_view key, float value) { Prefs::SetFloat(key, value); }
    static void Store(std::string_view key, bool value) { Prefs::SetBool(key, value); }
    static void Store(std::string_view key, DateTime value) { Prefs::SetDateTime(key, value); }
    static void Store(std::string_view key, const std::string& value) { Prefs::SetString(key, value); }
    static void Store(std::string_view key, const auto& value) { Prefs::SetString(key, ToJson(value).Dump()); }
};

}  // namespace Inkvale
