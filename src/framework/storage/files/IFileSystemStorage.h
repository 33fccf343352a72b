#pragma once

#include <filesystem>

#include "framework/storage/StorageScope.h"
#include "framework/storage/io/Stream.h"

namespace Inkvale::Framework {

/// The files that a data source works on. Failures throw IoException or std::filesystem::filesystem_error.
class IFileSystemStorage {
public:
    using Path = std::filesystem::path;

    virtual ~IFileSystemStorage() = default;

    virtual Path GetRootPath(StorageScope scope) = 0;
    virtual bool FileExists(const Path& path) = 0;
    /// Empties an existing file. The writing is complete only once the stream is disposed.
    virtual std::unique_ptr<Stream> CreateFile(const Path& path) = 0;
    virtual std::unique_ptr<Stream> OpenFile(const Path& path) = 0;
    /// A missing file is no error.
    virtual void DeleteFile(const Path& path) = 0;
    /// Both refuse an existing destination.
    virtual void CopyFile(const Path& source, const Path& destination) = 0;
    virtual void MoveFile(const Path& source, const Path& destination) = 0;
    /// Moves over an existing destination in one step.
    virtual void ReplaceFile(const Path& source, const Path& destination) = 0;
};

class IHierarchicalFileSystemStorage : public IFileSystemStorage {
public:
    virtual bool DirectoryExists(const Path& path) = 0;
    virtual void CreateDirectory(const Path& path) = 0;
    virtual void DeleteDirectory(const Path& path) = 0;
};

}  // namespace Inkvale::Framework
