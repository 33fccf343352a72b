#pragma once

#include "framework/storage/DataSource.h"
#include "framework/storage/files/IFileSystemStorage.h"
#include "framework/storage/serializers/SerializerForms.h"

namespace Inkvale::Framework {

INKVALE_ENUM(DataSourceBackupMode, Disabled = 0, KeepPreviousCopy = 1);
INKVALE_ENUM(DataSourceFileKind, Actual = 0, Backup = 1, Temp = 2);

/// A model in one file. A save that is cut off at any step leaves the old or the new version readable, and a file that
/// could not be read is set aside, never overwritten.
class FileSystemDataSource final : public DataSource {
public:
    using Path = std::filesystem::path;

    /// A relative path is taken from the scope's folder.
    FileSystemDataSource(ModelType type, Path path, std::shared_ptr<IFileSystemStorage> storage,
                         std::shared_ptr<ISerializer> serializer, StorageScope scope, DataSourceBackupMode backupMode,
                         std::string identifier = {});

    Path GetAbsolutePath(DataSourceFileKind kind);
    bool IsExists() override;
    bool Exists(DataSourceFileKind kind) { return storage->FileExists(GetAbsolutePath(kind)); }
    /// A copy from that file, which no source holds; null when it gives none.
    std::shared_ptr<DataModel> Peek(DataSourceFileKind kind) { return FinishLoading(ReadFile(GetAbsolutePath(kind))); }
    void Delete() override;
    void Delete(DataSourceFileKind kind) { storage->DeleteFile(GetAbsolutePath(kind)); }

private:
    std::shared_ptr<DataModel> LoadDataModel() override;
    bool SaveDataModel(const DataModel& data) override;

    bool KeepsBackup() const;
    const Path& ActualPath();
    Path Sibling(std::string_view suffix);
    std::shared_ptr<DataModel> ReadFile(const Path& file);
    bool WriteFile(const Path& file, const DataModel& data);
    void SetUnreadFilesAside();

    Path path;
    StorageScope scope;
    DataSourceBackupMode backupMode;
    SerializerForms forms;
    std::shared_ptr<IFileSystemStorage> storage;
    /// The files that the last load tried in vain.
    std::vector<Path> unreadFiles;
};

}  // namespace Inkvale::Framework
