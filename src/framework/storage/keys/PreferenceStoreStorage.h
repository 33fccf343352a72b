/*
 * Passes each key operation straight to the platform's preference store and keeps no values of its
 * own.
 */
#pragma once

#include "framework/storage/io/Stream.h"
#include "framework/storage/keys/IKeyValueStorage.h"
#include "platform/Platform.h"
#include "platform/PreferenceStore.h"

namespace Inkvale::Framework {

/// The platform's preference store. An absent key reads as empty text, and only Save flushes.
class PreferenceStoreStorage final : public IKeyValueStorage {
public:
    bool ContainsKey(const std::string& key) const override { return Platform::Preferences().HasKey(key); }
    std::string Get(const std::string& key) const override { return Platform::Preferences().GetString(key); }
    void Set(const std::string& key, const std::string& value) override {
        Platform::Preferences().SetString(key, value);
    }

    bool Remove(const std::string& key) override {
        // The result rests on this look before the deletion: removing the same key twice gives
        // true, then false.
        if (!ContainsKey(key)) return false;
        Platform::Preferences().DeleteKey(key);
        return true;
    }

    void Save() override {
        // Save returns nothing, so a failed flush can reach the caller only as an exception.
        // KeyValueDataSource catches it and reports the model as not saved.
        if (!Platform::Preferences().Flush()) throw IoException("The preference store could not be written.");
    }
};

}  // namespace Inkvale::Framework
