#pragma once

#include <optional>
#include <string>

#include "core/persistence/StoredValues.h"
#include "foundation/preferences/CustomPreferenceStore.h"

namespace Inkvale {

/// One record kept in the preference store under its key, for as long as a decision's outcome waits to be shown or
/// finished. None of its calls commits: the caller keeps or forgets it beside everything else that its decision
/// changes, and commits them together by `CustomPreferenceStore::Commit()`.
template <class T>
class StoredRecord {
public:
    explicit StoredRecord(std::string key) : key(std::move(key)) {}

    const std::string& Key() const { return key; }
    /// In place of what was kept.
    void Keep(const T& record) const { CustomPreferenceStore::SetObjectValue(key, record); }
    bool IsKept() const { return CustomPreferenceStore::HasKey(key); }
    /// What is kept, or none; a value that cannot be read is set aside and reads as none.
    std::optional<T> Peek() const { return StoredValues::Record<T>(key); }
    /// What is kept, which is forgotten.
    std::optional<T> Take() const {
        std::optional<T> record = Peek();
        Forget();
        return record;
    }
    void Forget() const { CustomPreferenceStore::DeleteKey(key); }

private:
    std::string key;
};

}  // namespace Inkvale
