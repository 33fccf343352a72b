/*
 * Forwards loads, saves and removals by key to an IStorage that the constructor chooses.
 */
#pragma once

#include <memory>

#include "foundation/preferences/IStorage.h"

namespace Inkvale {

/// The way to this platform's IStorage.
class StorageUtility {
public:
    static StorageUtility* Instance();
    StorageUtility();

    std::string Load(std::string_view key) { return concreteStorage->Load(key); }
    void Save(std::string_view key, std::string_view value) { concreteStorage->Save(key, value); }
    void Remove(std::string_view key) { concreteStorage->Remove(key); }

private:
    // Set in the constructor and not replaced afterwards, so the methods above use it without a
    // null check.
    std::unique_ptr<IStorage> concreteStorage;
};

}  // namespace Inkvale
