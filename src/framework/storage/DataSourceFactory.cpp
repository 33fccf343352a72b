/*
 * Puts together data sources from a storage, a serializer and an identifier. The default source is
 * a file source whose path comes from the identifier; the key-value source takes its key from the
 * caller. Each source gets new storage and serializer objects, so sources made here share neither.
 */
#include "framework/storage/DataSourceFactory.h"

#include "framework/storage/files/CommonFileSystemStorage.h"
#include "framework/storage/files/FileSystemDataSource.h"
#include "framework/storage/keys/KeyValueDataSource.h"
#include "framework/storage/keys/PreferenceStoreStorage.h"
#include "framework/storage/serializers/BsonDataSerializer.h"
#include "framework/storage/serializers/JsonDataSerializer.h"

namespace Inkvale::Framework {

std::shared_ptr<DataSource> DataSourceFactory::CreateDefaultDataSource(ModelType type, std::string identifier) {
    // Filled in here because the path needs it. A model named "Settings" is stored as
    // "Settings.dat", and another ModelName would look for another file.
    if (identifier.empty()) identifier = type.name;
    // The identifier is copied, not moved: the path argument reads it too, and the order in which
    // arguments are evaluated is not fixed.
    return CreateDefaultFileSystemDataSource(type, identifier + ".dat", StorageScope::Roaming, identifier);
}

// The key says where the model is stored and the identifier how the source is found, so the two
// may differ.
std::shared_ptr<DataSource> DataSourceFactory::CreateDefaultKeyValueDataSource(ModelType type, std::string key,
                                                                               std::string identifier) {
    return Make<KeyValueDataSource>(type, std::move(key), std::make_shared<PreferenceStoreStorage>(),
                                    std::make_shared<JsonDataSerializer>(), std::move(identifier));
}

std::shared_ptr<DataSource> DataSourceFactory::CreateDefaultFileSystemDataSource(ModelType type,
                                                                                 std::filesystem::path path,
                                                                                 StorageScope scope,
                                                                                 std::string identifier) {
    // The scope comes from the caller, while the BSON format and the kept previous copy are fixed
    // for every file source made here.
    return Make<FileSystemDataSource>(type, std::move(path), std::make_shared<CommonFileSystemStorage>(),
                                      std::make_shared<BsonDataSerializer>(), scope,
                                      DataSourceBackupMode::KeepPreviousCopy, std::move(identifier));
}

}  // namespace Inkvale::Framework
