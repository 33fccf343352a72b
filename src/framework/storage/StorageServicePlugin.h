#pragma once

#include "framework/host/IAppHostBuilder.h"
#include "framework/storage/StorageServiceBase.h"

namespace Inkvale::Framework {

/// Brings the storage service into a host, ahead of the app's own plugins.
class StorageServicePlugin final : public IAppHostPlugin {
public:
    explicit StorageServicePlugin(StorageServiceConfig config = {}) : config(std::move(config)) {}

    StorageServiceConfig& Config() { return config; }

    AppHostLayer Layer() const override { return AppHostLayer::PostInternal; }
    void Setup(IAppHostBuilder&) override {}
    Future<> ConfigureAsync(IAppHost& appHost) override;
    Future<> RunAsync(IAppHost& appHost) override;

private:
    StorageServiceConfig config;
};

IAppHostBuilder& AddStorageService(IAppHostBuilder& builder);
/// Throws std::logic_error when the builder lacks the storage plugin.
IAppHostBuilder& ConfigureStorageService(IAppHostBuilder& builder,
                                         const std::function<void(StorageServiceConfig&)>& action);

}  // namespace Inkvale::Framework
