/*
 * Reads and writes one string at a shared position, which starts at 0 and advances with both.
 */
#pragma once

#include "framework/storage/io/Stream.h"

namespace Inkvale::Framework {

/// A stream over bytes of its own, which stay readable after disposal.
class MemoryStream final : public Stream {
public:
    explicit MemoryStream(std::string_view bytes = {}) : buffer(bytes) {}

    const std::string& Bytes() const { return buffer; }

    bool CanRead() const override { return true; }
    bool CanWrite() const override { return true; }
    bool CanSeek() const override { return true; }
    std::size_t Read(std::span<char> bytes) override {
        // At the end this copies nothing and returns 0; a position beyond the end throws
        // std::out_of_range.
        const std::size_t count = buffer.copy(bytes.data(), bytes.size(), position);
        position += count;
        return count;
    }
    void Write(std::string_view bytes) override {
        // Overwrites what is there and grows past the end: `abc` at position 2 with `XY` becomes
        // `abXY`.
        buffer.replace(position, bytes.size(), bytes);
        position += bytes.size();
    }
    std::size_t Length() const override { return buffer.size(); }
    std::size_t Position() const override { return position; }
    void SetPosition(std::size_t value) override { position = value; }

private:
    std::string buffer;
    std::size_t position = 0;
};

}  // namespace Inkvale::Framework
