/*
 * Stores values in a sorted map by full path and calls the listeners of a path when it is set.
 */
#include "foundation/state/DataState.h"

#include <algorithm>

namespace Inkvale {

void DataState::Remove(std::string_view path) {
    const std::string key(path);
    if (values.erase(key) == 0) return;
    constexpr char AfterDot = '.' + 1;
    // Erases the keys that begin with the path and a dot: removing "a" takes "a.b" and "a.c.d" but
    // leaves "ab".
    values.erase(values.lower_bound(key + '.'), values.lower_bound(key + AfterDot));
}

void DataState::AddListener(std::string valueName, UpdateCallback callback) {
    listeners.push_back({std::move(callback), currentGroup, std::move(valueName)});
}

void DataState::RemoveListener(std::string_view valueName) {
    const auto found = std::ranges::find(listeners, valueName, &StateListener::listenValue);
    if (found != listeners.end()) listeners.erase(found);
}

void DataState::Stop(std::string_view groupName) {
    std::erase_if(listeners, [&](const StateListener& listener) { return listener.groupName == groupName; });
}

const std::any* DataState::Find(std::string_view path) const {
    const auto found = values.find(path);
    return found == values.end() ? nullptr : &found->second;
}

void DataState::Replace(std::string_view path, const std::any& oldValue, const std::any& newValue) {
    // Stored before the calls, so a listener that reads the path finds the new value.
    values[std::string(path)] = newValue;
    // Gathered first, so a callback that adds or removes listeners does not disturb the loop.
    UpdateCallback calls;
    for (const StateListener& listener : listeners) {
        if (listener.listenValue == path) calls += listener.updateCallback;
    }
    calls(oldValue, newValue);
}

}  // namespace Inkvale
