#pragma once

#include <optional>
#include <string>

namespace Inkvale::Framework {

/// Texts under keys.
class IKeyValueStorage {
public:
    virtual ~IKeyValueStorage() = default;

    virtual bool ContainsKey(const std::string& key) const = 0;
    virtual bool Remove(const std::string& key) = 0;
    /// Throws when the changes cannot be made to last.
    virtual void Save() = 0;
    virtual std::string Get(const std::string& key) const = 0;
    virtual void Set(const std::string& key, const std::string& value) = 0;

    std::optional<std::string> TryGetValue(const std::string& key) const {
        return ContainsKey(key) ? std::optional(Get(key)) : std::nullopt;
    }
};

}  // namespace Inkvale::Framework
