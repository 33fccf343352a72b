#pragma once

#include "core/persistence/StoredValues.h"

namespace Inkvale {

/// The base of every record that a `BaseDataSaveHolder` keeps.
struct BaseDataSaveHolderData {};

/// Owns one record, which it loads whole when constructed. A subclass calls `SaveData` after every change.
template <class Data>
class BaseDataSaveHolder : public Object {
public:
    const std::string& SaveKey() const { return saveKey; }
    void SaveData() const { CustomPreferenceStore::SetObjectValue(saveKey, data); }

protected:
    explicit BaseDataSaveHolder(std::string key) : saveKey(std::move(key)), data(Load(saveKey)) { SaveData(); }

private:
    static Data Load(std::string_view key) {
        std::optional<Data> stored = StoredValues::Record<Data>(key);
        return stored ? std::move(*stored) : Data();
    }

    std::string saveKey;

protected:
    Data data;
};

}  // namespace Inkvale
