#pragma once

#include <map>

#include "framework/storage/keys/IKeyValueStorage.h"

namespace Inkvale::Framework {

/// For what need not outlive the process. Getting an absent key throws std::out_of_range.
class InMemoryKeyValueStorage final : public IKeyValueStorage {
public:
    bool ContainsKey(const std::string& key) const override { return values.contains(key); }
    bool Remove(const std::string& key) override { return values.erase(key) > 0; }
    void Save() override {}
    std::string Get(const std::string& key) const override { return values.at(key); }
    void Set(const std::string& key, const std::string& value) override { values[key] = value; }

private:
    std::map<std::string, std::string> values;
};

}  // namespace Inkvale::Framework
