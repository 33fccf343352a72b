/*
 * Fetches two folders through the bridge on first use and derives each scope's location from them.
 */
#pragma once

#include "framework/storage/StorageServiceBase.h"
#include "platform/bridge/NativeClass.h"

namespace Inkvale::Framework {

/// Asks the native side for the folders.
class StorageServiceAndroid final : public StorageServiceBase {
public:
    const std::string& InternalStoragePath() { return Ask(internalStoragePath, "getInternalStoragePath"); }
    const std::string& CacheStoragePath() { return Ask(cacheStoragePath, "getCacheStoragePath"); }

    std::filesystem::path GetScopeLocation(StorageScope scope) override {
        // The cache folder is used as it is, with no `Cache` subfolder, whereas Roaming becomes
        // `Roaming` under the internal folder.
        if (scope == StorageScope::Cache) return CacheStoragePath();
        return GetScopeDefaultLocation(InternalStoragePath(), scope);
    }

private:
    const std::string& Ask(std::string& kept, std::string_view method) {
        // A non-empty answer is kept for the life of the service; an empty one is asked for again
        // at the next call.
        if (kept.empty()) kept = serviceClass.CallStatic<std::string>(method);
        return kept;
    }

    NativeClass serviceClass{"org.corbel.foundation.storage.StorageService"};
    std::string internalStoragePath;
    std::string cacheStoragePath;
};

}  // namespace Inkvale::Framework
