/*
 * Decodes four characters at a time: ReadGroup fills buffer with up to three bytes, and ReadByte
 * hands them out from the top, with bufferLength counting the bits left.
 */
#include "framework/storage/io/Base64Reader.h"

#include "framework/storage/io/Base64CharSet.h"

namespace Inkvale::Framework {

int Base64Reader::ReadByte() {
    if (isDisposed) throw ObjectDisposedException("Base64Reader");
    if (bufferLength == 0) ReadGroup();
    // Still empty after ReadGroup means that the text ended between groups.
    if (bufferLength == 0) return -1;
    bufferLength -= 8;
    return static_cast<std::uint8_t>(buffer >> bufferLength);
}

std::size_t Base64Reader::Read(std::span<char> bytes) {
    std::size_t count = 0;
    for (int byte = 0; count < bytes.size() && (byte = ReadByte()) >= 0;) bytes[count++] = static_cast<char>(byte);
    return count;
}

void Base64Reader::Dispose() {
    if (!std::exchange(isDisposed, true) && autoDisposeBaseStream) baseStream.Dispose();
}

void Base64Reader::ReadGroup() {
    std::uint32_t group = 0;
    int padding = 0;
    for (int index = 0; index < 4; ++index) {
        const int character = baseStream.ReadByte();
        if (character < 0 && index == 0) return;
        if (character < 0) throw std::invalid_argument("Unexpected end of stream.");
        const std::uint8_t value = Base64CharSet::DecodeLookup[character];
        group <<= 6;
        // Padding may stand only in the last two places, and no letter may follow it within the
        // group.
        if (character == Base64CharSet::PadCharacter && index >= 2) {
            ++padding;
        } else if (value < Base64CharSet::MaxSize && padding == 0) {
            group |= value;
        } else {
            throw std::invalid_argument("Non-valid character in base64");
        }
    }
    // `TWE=` gives 19, 22, 4 and a pad; dropping 8 bits leaves 0x4D61 and 16 bits, read as 0x4D,
    // then 0x61.
    buffer = group >> (8 * padding);
    bufferLength = 8 * (3 - padding);
}

}  // namespace Inkvale::Framework
