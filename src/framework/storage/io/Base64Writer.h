#pragma once

#include "framework/storage/io/Stream.h"

namespace Inkvale::Framework {

/// Encodes bytes as Base64 text onto a stream, which must outlive it. Dispose writes the last group.
class Base64Writer final : public IDisposable {
public:
    Base64Writer(Stream& output, bool autoDisposeBaseStream)
        : baseStream(output), autoDisposeBaseStream(autoDisposeBaseStream) {}

    void Write(std::string_view bytes);
    /// Writes a partial group and seeks back, so that later bytes can complete it.
    void Flush();
    void Dispose() override;

private:
    void WriteGroup();
    void AssertThisNotDisposed() const;

    Stream& baseStream;
    bool autoDisposeBaseStream;
    std::uint32_t buffer = 0;
    int bufferIndex = 0;
    bool isDisposed = false;
};

}  // namespace Inkvale::Framework
