#pragma once

#include "foundation/preferences/CustomPreferenceStore.h"
#include "foundation/preferences/IStorage.h"

namespace Inkvale {

/// Storage in the preference store.
class AndroidPreferenceStoreStorage final : public IStorage {
public:
    std::string Load(std::string_view key) override { return CustomPreferenceStore::GetString(key); }
    void Save(std::string_view key, std::string_view value) override { CustomPreferenceStore::SetString(key, value); }
    void Remove(std::string_view key) override { CustomPreferenceStore::DeleteKey(key); }
};

/// Tools keep their texts the same way.
using EditorStorage = AndroidPreferenceStoreStorage;

}  // namespace Inkvale
