/*
 * Reads or writes a file through a C handle and turns failed calls into an IoException with the
 * text of errno.
 */
#include "framework/storage/io/FileStream.h"

#include <cerrno>

#include <unistd.h>

namespace Inkvale::Framework {

namespace {

void Check(bool succeeded) {
    if (!succeeded) throw IoException(std::generic_category().message(errno));
}

}  // namespace

FileStream::FileStream(const std::filesystem::path& path, Mode mode)
    : file(std::fopen(path.c_str(), mode == Mode::Open ? "rb" : "wb"), &std::fclose), mode(mode) {
    Check(file != nullptr);
}

std::size_t FileStream::Read(std::span<char> bytes) {
    const std::size_t count = std::fread(bytes.data(), 1, bytes.size(), Handle());
    // A short count alone is no error, as it also marks the end of the file.
    Check(!std::ferror(Handle()));
    return count;
}

void FileStream::Write(std::string_view bytes) {
    Check(bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), Handle()) == bytes.size());
}

void FileStream::Flush() {
    Check(std::fflush(Handle()) == 0);
}

void FileStream::Dispose() {
    if (CanWrite()) {
        Flush();
        // Comes after the flush, since fsync does not cover bytes still in the C library's buffer.
        Check(fsync(fileno(Handle())) == 0);
    }
    // Released first, as fclose gives up the handle even when it fails and the deleter must not
    // close it again.
    if (file) Check(std::fclose(file.release()) == 0);
}

std::FILE* FileStream::Handle() const {
    if (!file) throw ObjectDisposedException("FileStream");
    return file.get();
}

}  // namespace Inkvale::Framework
