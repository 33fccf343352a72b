#pragma once

#include <cstdio>
#include <filesystem>

#include "framework/storage/io/Stream.h"

namespace Inkvale::Framework {

/// A file, read or written from its start. Every failure throws IoException.
class FileStream final : public Stream {
public:
    enum class Mode { Open, Create };

    FileStream(const std::filesystem::path& path, Mode mode);

    bool CanRead() const override { return file && mode == Mode::Open; }
    bool CanWrite() const override { return file && mode == Mode::Create; }
    std::size_t Read(std::span<char> bytes) override;
    void Write(std::string_view bytes) override;
    void Flush() override;
    /// Once this returns, what was written is on the disk; a full disk often shows only here.
    void Dispose() override;

private:
    std::FILE* Handle() const;

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file;
    Mode mode;
};

}  // namespace Inkvale::Framework
