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
    /// Both throw std::logic_error before it has been run.
    DataSourceHub& DataSources() override { return *Config().dataSources; }
    IDataSourceFactory& GetDataSourceFactory() override { return *Config().dataSourceFactory; }

    void OnAppLaunch() override {}
    void OnAppResume() override {}
    /// Before it has been run no data source can be open, so there is nothing to save.
    void OnAppPause() override {
        if (config) DataSources().SaveAll();
    }
    void OnAppQuit() override {}

private:
    const StorageServiceConfig& Config() const;

    std::optional<StorageServiceConfig> config;
};

}  // namespace Inkvale::Framework
