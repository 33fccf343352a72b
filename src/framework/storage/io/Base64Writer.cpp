/*
 * Turns each three bytes into four characters; between calls bufferIndex is 0 to 2 and counts the
 * bytes waiting in buffer.
 */
#include "framework/storage/io/Base64Writer.h"

#include "framework/storage/io/Base64CharSet.h"

namespace Inkvale::Framework {

void Base64Writer::Write(std::string_view bytes) {
    AssertThisNotDisposed();
    for (const std::uint8_t byte : bytes) {
        // Bytes fill the 24-bit group from the top, at shifts 16, 8 and 0.
        buffer |= std::uint32_t{byte} << (16 - 8 * bufferIndex);
        if (++bufferIndex < 3) continue;
        WriteGroup();
        buffer = 0;
        bufferIndex = 0;
    }
}

void Base64Writer::Flush() {
    AssertThisNotDisposed();
    if (bufferIndex == 0) return;
    const std::size_t position = baseStream.Position();
    // After `Ma` this writes `TWE=`, but buffer keeps both bytes, so a later `n` overwrites the
    // group with `TWFu`.
    WriteGroup();
    baseStream.SetPosition(position);
}

void Base64Writer::Dispose() {
    if (std::exchange(isDisposed, true)) return;
    if (bufferIndex > 0) WriteGroup();
    if (autoDisposeBaseStream) baseStream.Dispose();
}

void Base64Writer::WriteGroup() {
    std::string group(4, Base64CharSet::PadCharacter);
    // One byte needs two characters, two need three: `M` gives `TQ`, and the padding fills the
    // rest.
    for (int i = 0; i <= bufferIndex; ++i) group[i] = Base64CharSet::EncodeLookup[(buffer >> (18 - 6 * i)) & 63];
    baseStream.Write(group);
}

void Base64Writer::AssertThisNotDisposed() const {
    if (isDisposed) throw ObjectDisposedException("Base64Writer");
}

}  // namespace Inkvale::Framework
