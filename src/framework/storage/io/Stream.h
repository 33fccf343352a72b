#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "foundation/ioc/IDisposable.h"
#include "framework/host/Failures.h"

namespace Inkvale::Framework {

/// A failure of the device, as opposed to one of the data.
class IoException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A source or sink of bytes. What a stream does not offer throws NotSupportedException.
class Stream : public IDisposable {
public:
    virtual bool CanRead() const { return false; }
    virtual bool CanWrite() const { return false; }
    virtual bool CanSeek() const { return false; }
    /// The number of bytes read; 0 at the end.
    virtual std::size_t Read(std::span<char> bytes) { throw NotSupportedException("The stream cannot be read."); }
    virtual void Write(std::string_view bytes) { throw NotSupportedException("The stream cannot be written."); }
    virtual std::size_t Length() const { throw NotSupportedException("The stream has no length."); }
    virtual std::size_t Position() const { throw NotSupportedException("The stream cannot seek."); }
    virtual void SetPosition(std::size_t value) { throw NotSupportedException("The stream cannot seek."); }
    virtual void Flush() {}
    void Dispose() override {}

    /// -1 at the end.
    int ReadByte() {
        char byte = 0;
        return Read({&byte, 1}) == 1 ? static_cast<std::uint8_t>(byte) : -1;
    }
    void WriteByte(char byte) { Write({&byte, 1}); }

    std::string ReadToEnd() {
        std::string bytes;
        char block[4096];
        while (const std::size_t count = Read(block)) bytes.append(block, count);
        return bytes;
    }
};

}  // namespace Inkvale::Framework
