#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Callback.h"

namespace Inkvale {

/// Gathers the callers that wait for one answer under a key, and answers them together.
template <class T>
class CallbackCache {
public:
    /// Does nothing when the key has that callback already.
    void AddCallback(const std::string& key, Callback<T> callback) {
        std::vector<Callback<T>>& waiting = callbacks[key];
        if (std::ranges::find(waiting, callback) == waiting.end()) waiting.push_back(std::move(callback));
    }

    /// Forgets the key and calls its callbacks in order. False when it had none.
    bool Call(const std::string& key, T argument) {
        const auto waiting = callbacks.extract(key);
        if (waiting.empty()) return false;
        for (const Callback<T>& callback : waiting.mapped()) callback(argument);
        return true;
    }

    bool DoesCallersExist(const std::string& key) const { return callbacks.contains(key); }
    void RemoveAll(const std::string& key) { callbacks.erase(key); }

private:
    std::map<std::string, std::vector<Callback<T>>> callbacks;
};

}  // namespace Inkvale
