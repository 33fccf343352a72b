#pragma once

#include <filesystem>

#include "framework/storage/DataSourceHub.h"
#include "framework/storage/IDataSourceFactory.h"

namespace Inkvale::Framework {

/// The entry to persistence: the open data sources, a factory for more, and each scope's folder.
class IStorageService {
public:
    virtual ~IStorageService() = default;

    virtual DataSourceHub& DataSources() = 0;
    virtual IDataSourceFactory& GetDataSourceFactory() = 0;
    /// The folder is not created. Throws NotImplementedException for a scope without one.
    virtual std::filesystem::path GetScopeLocation(StorageScope scope) = 0;
};

}  // namespace Inkvale::Framework
