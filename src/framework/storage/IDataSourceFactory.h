#pragma once

#include <filesystem>

#include "framework/storage/DataSource.h"
#include "framework/storage/StorageScope.h"

namespace Inkvale::Framework {

/// Makes the default kinds of data source, and adds none to a hub. An empty identifier is the model's name.
class IDataSourceFactory {
public:
    virtual ~IDataSourceFactory() = default;

    virtual std::shared_ptr<DataSource> CreateDefaultDataSource(ModelType type, std::string identifier = {}) = 0;
    virtual std::shared_ptr<DataSource> CreateDefaultKeyValueDataSource(ModelType type, std::string key,
                                                                        std::string identifier = {}) = 0;
    virtual std::shared_ptr<DataSource> CreateDefaultFileSystemDataSource(ModelType type, std::filesystem::path path,
                                                                          StorageScope scope,
                                                                          std::string identifier = {}) = 0;
};

}  // namespace Inkvale::Framework
