#pragma once

#include "engine/base/Future.h"
#include "framework/host/IAppLifecycleHandler.h"
#include "framework/storage/DataSourceFactory.h"
#include "framework/storage/IStorageService.h"

namespace Inkvale::Framework {

struct StorageServiceConfig {
    const std::shared_ptr<DataSourceHub> dataSources = std::make_shared<DataSourceHub>();
    std::shared_ptr<IDataSourceFactory> dataSourceFactory = std::make_shared<DataSourceFactory>();
};

/// Saves every open data source at each pause. Its hub and factory can be used once it has been run.
class StorageServiceBase : public Object, public IStorageService, public IAppLifecycleHandler {
public:
    static std::filesystem::path GetScopeDefaultLocation(const std::filesystem::path& rootPath, StorageScope scope);

    virtual Future<> RunAsync(const StorageServiceConfig& value);
    DataSourceHub& DataSources() override { return *config.value().dataSources; }
    IDataSourceFactory& GetDataSourceFactory() override { return *config.value().dataSourceFactory; }

    void OnAppLaunch() override {}
    void OnAppResume() override {}
    void OnAppPause() override { DataSources().SaveAll(); }
    void OnAppQuit() override {}

private:
    std::optional<StorageServiceConfig> config;
};

}  // namespace Inkvale::Framework
