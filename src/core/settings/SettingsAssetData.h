#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/Fields.h"
#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

/// A row of a `SettingsAssetData`. A subclass's `Fields` calls this one first.
template <class K>
struct SettingsAssetBaseData {
    K key{};

    void Fields(FieldVisitor& visit) { visit("key", key); }
};

/// A settings table with a row for each value of an enumeration, or for each of some assets.
template <class D, class K>
class SettingsAssetData : public Asset {
public:
    void Fields(FieldVisitor& visit) override {
        visit("shouldLogMissingData", shouldLogMissingData);
        visit("data", data);
    }

    /// The first row with that key, or null.
    const D* FindData(const K& key) const {
        for (const D& row : data) {
            if (row.key == key) return &row;
        }
        AssertLog(shouldLogMissingData, Format("No data found for {0} in {1}", KeyText(key), Name()));
        return nullptr;
    }

protected:
    static void AssertLog(bool assertCondition, std::string_view log) {
        if (assertCondition) CustomDebug::Log(log);
    }

    bool shouldLogMissingData = true;
    std::vector<D> data;

private:
    static std::string KeyText(const K& key) {
        if constexpr (DescribedEnum<K>) {
            return EnumName(key);
        } else {
            return key ? key->Path() : "null";
        }
    }
};

}  // namespace Inkvale
