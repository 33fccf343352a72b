#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Callback.h"

namespace Inkvale {

/// A tree of values of any type under dotted paths, with listeners for exact paths.
class DataState {
public:
    /// Takes the old and the new value.
    using UpdateCallback = Callback<const std::any&, const std::any&>;

    /// Null when the path holds no value. Throws std::bad_any_cast when it holds another type.
    template <class T>
    const T* TryGet(std::string_view path) const {
        const std::any* value = Find(path);
        return value ? &std::any_cast<const T&>(*value) : nullptr;
    }

    /// Tells the path's listeners, also when the value is the same.
    template <class T>
    void Set(std::string_view path, T value) {
        const T* old = TryGet<T>(path);
        Replace(path, old ? *old : T{}, std::move(value));
    }

    /// Removes the value and all below it, telling nobody. A path without a value of its own is left alone.
    void Remove(std::string_view path);

    void AddListener(std::string valueName, UpdateCallback callback);
    /// Removes the path's oldest listener.
    void RemoveListener(std::string_view valueName);
    /// Names the group of the listeners added from now on.
    void Listen(std::string groupName) { currentGroup = std::move(groupName); }
    void Stop(std::string_view groupName);

private:
    struct StateListener {
        UpdateCallback updateCallback;
        std::string groupName;
        std::string listenValue;
    };

    const std::any* Find(std::string_view path) const;
    void Replace(std::string_view path, const std::any& oldValue, const std::any& newValue);

    std::vector<StateListener> listeners;
    /// By whole path: in sorted order, all that lies below a path is one run.
    std::map<std::string, std::any, std::less<>> values;
    std::string currentGroup = "default";
};

}  // namespace Inkvale
