/*
 * Maps scopes onto two folders that the platform reports, asking again at each call.
 */
#pragma once

#include "framework/storage/StorageServiceBase.h"
#include "platform/Platform.h"

namespace Inkvale::Framework {

/// Uses the platform's own folders.
class StorageServiceGeneric final : public StorageServiceBase {
public:
    std::filesystem::path GetScopeLocation(StorageScope scope) override {
        // Returned without the `Cache` subfolder that GetScopeDefaultLocation would add.
        if (scope == StorageScope::Cache) return Platform::Folders().temporaryCache;
        return GetScopeDefaultLocation(Platform::Folders().persistentData, scope);
    }
};

}  // namespace Inkvale::Framework
