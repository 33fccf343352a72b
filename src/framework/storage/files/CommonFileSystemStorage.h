/*
 * Maps most storage operations onto single std::filesystem calls, in the overloads that throw
 * filesystem_error, which the data source tells apart from bad data.
 */
#pragma once

#include "framework/storage/files/IFileSystemStorage.h"

namespace Inkvale::Framework {

/// The device's file system, with the active host's folders.
class CommonFileSystemStorage : public IHierarchicalFileSystemStorage {
public:
    Path GetRootPath(StorageScope scope) override;
    // False for a directory as well as for a missing path.
    bool FileExists(const Path& path) override { return std::filesystem::is_regular_file(path); }
    std::unique_ptr<Stream> CreateFile(const Path& path) override;
    std::unique_ptr<Stream> OpenFile(const Path& path) override;
    void DeleteFile(const Path& path) override { std::filesystem::remove(path); }
    void CopyFile(const Path& source, const Path& destination) override {
        // Without copy options an existing destination is an error, as the interface demands.
        std::filesystem::copy_file(source, destination);
    }
    void MoveFile(const Path& source, const Path& destination) override;
    void ReplaceFile(const Path& source, const Path& destination) override {
        // On POSIX the destination is swapped at once, so a reader finds the old file or the new
        // one.
        std::filesystem::rename(source, destination);
    }
    bool DirectoryExists(const Path& path) override { return std::filesystem::is_directory(path); }
    void CreateDirectory(const Path& path) override { std::filesystem::create_directories(path); }
    void DeleteDirectory(const Path& path) override { std::filesystem::remove_all(path); }
};

}  // namespace Inkvale::Framework
