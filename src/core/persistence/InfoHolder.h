#pragma once

#include "core/persistence/StoredValues.h"

namespace Inkvale {

/// The base of a record that an `InfoHolder` keeps.
template <class Key>
struct HoldInfo {
    void Fields(FieldVisitor& visit) { visit("key", key); }

    Key key{};
};

/// A few records, one for each value of an enumeration, stored as one list.
template <class Info, class Key>
class InfoHolder {
public:
    explicit InfoHolder(std::string key) : prefsKey(std::move(key)) {
        if (auto stored = StoredValues::Record<std::vector<Info>>(prefsKey)) {
            holdingInfo = std::move(*stored);
        } else {
            SaveData();
        }
    }

    void SetData(Key key, Info info) {
        const auto found = std::ranges::find(holdingInfo, key, &Info::key);
        (found != holdingInfo.end() ? *found : holdingInfo.emplace_back()) = std::move(info);
        SaveData();
    }

    std::optional<Info> GetData(Key key) const {
        const auto found = std::ranges::find(holdingInfo, key, &Info::key);
        return found != holdingInfo.end() ? std::optional(*found) : std::nullopt;
    }

    void SaveData() const { CustomPreferenceStore::SetObjectValue(prefsKey, holdingInfo); }

private:
    std::string prefsKey;
    std::vector<Info> holdingInfo;
};

}  // namespace Inkvale
