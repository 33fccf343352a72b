#pragma once

#include <string>
#include <string_view>

namespace Inkvale {

/// Texts kept under keys across restarts.
class IStorage {
public:
    virtual ~IStorage() = default;

    virtual void Initialize() {}
    /// "" for an absent key.
    virtual std::string Load(std::string_view key) = 0;
    virtual void Save(std::string_view key, std::string_view value) = 0;
    virtual void Remove(std::string_view key) = 0;
};

}  // namespace Inkvale
