#pragma once

#include "framework/storage/io/Stream.h"

namespace Inkvale::Framework {

/// Decodes Base64 text from a stream, which must outlive it. Bad or cut-off text throws std::invalid_argument.
class Base64Reader final : public IDisposable {
public:
    Base64Reader(Stream& input, bool autoDisposeBaseStream)
        : baseStream(input), autoDisposeBaseStream(autoDisposeBaseStream) {}

    /// -1 at the end.
    int ReadByte();
    std::size_t Read(std::span<char> bytes);
    void Dispose() override;

private:
    void ReadGroup();

    Stream& baseStream;
    bool autoDisposeBaseStream;
    std::uint32_t buffer = 0;
    int bufferLength = 0;
    bool isDisposed = false;
};

}  // namespace Inkvale::Framework
