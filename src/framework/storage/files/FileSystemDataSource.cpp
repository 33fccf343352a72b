/*
 * Loads and saves one model through a serializer and a storage. A save writes a scratch file, sets
 * aside what the last load could not read, moves the current file to the backup if one is kept,
 * then puts the scratch file in place. A load tries the current file, then any backup, and notes
 * failures in unreadFiles for the next save. Paths are built on ActualPath, which resolves the
 * scope's folder on first use.
 */
#include "framework/storage/files/FileSystemDataSource.h"

#include "foundation/text/StringExtension.h"

namespace Inkvale::Framework {

namespace {

using enum DataSourceFileKind;

/// Logs the error that is being handled, as one of the device or one of the data.
void LogFileError(std::string_view deviceAction, std::string_view dataAction, const std::filesystem::path& file) {
    std::string_view action = deviceAction;
    try {
        // Rethrows the caller's exception to sort it by type, so this may run only inside a catch
        // block; elsewhere a bare throw ends the program.
        throw;
    } catch (const IoException&) {
    } catch (const std::filesystem::filesystem_error&) {
    } catch (...) {
        action = dataAction;
    }
    Log::Error("Failed to {} file '{}'. See below for details.", action, file.string());
    LogCurrentError();
}

}  // namespace

FileSystemDataSource::FileSystemDataSource(ModelType type, Path path, std::shared_ptr<IFileSystemStorage> storage,
                                           std::shared_ptr<ISerializer> serializer, StorageScope scope,
                                           DataSourceBackupMode backupMode, std::string identifier)
    : DataSource(type, std::move(identifier)),
      path(std::move(path)),
      // The member, as the parameter has been moved from; it is declared first.
      scope(this->path.is_absolute() ? StorageScope::Undefined : scope),
      backupMode(backupMode),
      forms(std::move(serializer)),
      storage(std::move(storage)) {
    if (StringExtension::Trim(this->path.native()).empty()) throw ArgumentNullException("path");
    if (!this->storage) throw ArgumentNullException("storage");
    if (!forms.serializer) throw ArgumentNullException("serializer");
}

std::filesystem::path FileSystemDataSource::GetAbsolutePath(DataSourceFileKind kind) {
    // With backups disabled, Backup and Temp also name the actual file, so Delete and IsExists
    // check KeepsBackup before using them.
    if (kind == Actual || backupMode == DataSourceBackupMode::Disabled) return ActualPath();
    if (kind == Backup) return Sibling("bak");
    if (kind == Temp) return Sibling("tmp");
    throw NotSupportedException(fmt::format("File kind '{0}' is not supported.", kind));
}

bool FileSystemDataSource::IsExists() {
    // The backup alone counts, since a save cut off between its two moves leaves no actual file.
    return (KeepsBackup() && Exists(Backup)) || Exists(Actual);
}

void FileSystemDataSource::Delete() {
    for (const auto kind : KeepsBackup() ? std::vector{Temp, Actual, Backup} : std::vector{Actual}) Delete(kind);
    unreadFiles.clear();
}

std::shared_ptr<DataModel> FileSystemDataSource::LoadDataModel() {
    unreadFiles.clear();
    for (const auto kind : KeepsBackup() ? std::vector{Actual, Backup} : std::vector{Actual}) {
        if (auto data = ReadFile(GetAbsolutePath(kind))) return data;
        // A missing file is noted too; SetUnreadFilesAside skips it.
        unreadFiles.push_back(GetAbsolutePath(kind));
    }
    return nullptr;
}

bool FileSystemDataSource::SaveDataModel(const DataModel& data) {
    const bool keepsBackup = KeepsBackup();
    // GetAbsolutePath(Temp) would give the actual file when backups are disabled.
    const Path scratch = Sibling("tmp");
    if (!WriteFile(scratch, data)) return false;
    // Runs once the scratch file is complete and before the backup is touched: an unreadable
    // actual file leaves here, the next test then fails, and the good backup stays.
    SetUnreadFilesAside();
    if (keepsBackup && Exists(Actual)) {
        // MoveFile refuses an existing destination, so the old backup goes first, while the actual
        // file still stands.
        Delete(Backup);
        storage->MoveFile(ActualPath(), GetAbsolutePath(Backup));
    }
    storage->ReplaceFile(scratch, ActualPath());
    return true;
}

bool FileSystemDataSource::KeepsBackup() const {
    if (backupMode == DataSourceBackupMode::KeepPreviousCopy) return true;
    if (backupMode == DataSourceBackupMode::Disabled) return false;
    throw NotSupportedException(fmt::format("Backup mode '{0}' is not supported.", backupMode));
}

const std::filesystem::path& FileSystemDataSource::ActualPath() {
    if (scope != StorageScope::Undefined) {
        path = storage->GetRootPath(scope) / path;
        // Marks the path as resolved, so that a second call does not put the folder in front
        // again.
        scope = StorageScope::Undefined;
    }
    return path;
}

std::filesystem::path FileSystemDataSource::Sibling(std::string_view suffix) {
    const Path& actual = ActualPath();
    // `saves/game.json` with `bak` gives `saves/game_bak.json`, in the same folder, so that a
    // plain rename can swap the files.
    return actual.parent_path() /
           fmt::format("{0}_{1}{2}", actual.stem().string(), suffix, actual.extension().string());
}

std::shared_ptr<DataModel> FileSystemDataSource::ReadFile(const Path& file) try {
    if (!storage->FileExists(file) || !forms.CheckSupported()) return nullptr;
    const auto stream = storage->OpenFile(file);
    if (forms.asStream) return forms.asStream->Deserialize(*stream, DataModelType());
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    std::string text = stream->ReadToEnd();
    if (text.starts_with(ByteOrderMark)) text.erase(0, ByteOrderMark.size());
    return forms.asString->Deserialize(text, DataModelType());
} catch (...) {
    LogFileError("load", "deserialize object from", file);
    return nullptr;
}

bool FileSystemDataSource::WriteFile(const Path& file, const DataModel& data) {
    if (!forms.CheckSupported()) return false;
    // Null for a storage without folders, which then needs none created.
    auto* folders = dynamic_cast<IHierarchicalFileSystemStorage*>(storage.get());
    if (folders && file.has_parent_path() && !folders->DirectoryExists(file.parent_path())) {
        folders->CreateDirectory(file.parent_path());
    }
    try {
        const auto stream = storage->CreateFile(file);
        forms.asStream ? forms.asStream->Serialize(*stream, data) : stream->Write(forms.asString->Serialize(data));
        // Has to succeed before true is returned, as a full disk may show only here and
        // SaveDataModel then replaces the actual file.
        stream->Dispose();
        return true;
    } catch (...) {
        LogFileError("save", "serialize object to", file);
        return false;
    }
}

void FileSystemDataSource::SetUnreadFilesAside() {
    for (const Path& file : unreadFiles) {
        if (!storage->FileExists(file)) continue;
        Path aside;
        // The empty path forces a first try; if `game.json.unreadable1` is taken,
        // `game.json.unreadable2` follows.
        for (int number = 1; aside.empty() || storage->FileExists(aside); ++number) {
            aside = fmt::format("{}.unreadable{}", file.string(), number);
        }
        storage->MoveFile(file, aside);
        Log::Warning("The unreadable file '{}' was moved to '{}'.", file.string(), aside.string());
    }
    unreadFiles.clear();
}

}  // namespace Inkvale::Framework
