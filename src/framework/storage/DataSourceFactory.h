#pragma once

#include "framework/storage/IDataSourceFactory.h"

namespace Inkvale::Framework {

/// Files are BSON with a backup, by default Roaming/<identifier>.dat; keys are JSON in the preference store.
class DataSourceFactory final : public IDataSourceFactory {
public:
    std::shared_ptr<DataSource> CreateDefaultDataSource(ModelType type, std::string identifier = {}) override;
    std::shared_ptr<DataSource> CreateDefaultKeyValueDataSource(ModelType type, std::string key,
                                                                std::string identifier = {}) override;
    std::shared_ptr<DataSource> CreateDefaultFileSystemDataSource(ModelType type, std::filesystem::path path,
                                                                  StorageScope scope,
                                                                  std::string identifier = {}) override;

    bool allowFallbackToPreferenceStore = false;
};

}  // namespace Inkvale::Framework
