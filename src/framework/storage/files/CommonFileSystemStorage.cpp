/*
 * Opens files as FileStream objects, takes scope folders from the active host and guards moves
 * against overwriting.
 */
#include "framework/storage/files/CommonFileSystemStorage.h"

#include "framework/host/AppHost.h"
#include "framework/storage/IStorageService.h"
#include "framework/storage/io/FileStream.h"

namespace Inkvale::Framework {

std::filesystem::path CommonFileSystemStorage::GetRootPath(StorageScope scope) {
    return AppHost::StorageService().GetScopeLocation(scope);
}

std::unique_ptr<Stream> CommonFileSystemStorage::CreateFile(const Path& path) {
    return std::make_unique<FileStream>(path, FileStream::Mode::Create);
}

std::unique_ptr<Stream> CommonFileSystemStorage::OpenFile(const Path& path) {
    return std::make_unique<FileStream>(path, FileStream::Mode::Open);
}

void CommonFileSystemStorage::MoveFile(const Path& source, const Path& destination) {
    // On POSIX, rename silently replaces an existing file, so the refusal that the interface
    // promises has to be made here.
    if (std::filesystem::exists(destination)) throw IoException(destination.string() + " already exists");
    std::filesystem::rename(source, destination);
}

}  // namespace Inkvale::Framework
