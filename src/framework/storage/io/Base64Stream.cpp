/*
 * Wraps a Base64 reader or writer as a stream. The constructor fills one of the two sides by mode,
 * and Usable guards each later read, write and flush. Encode and Decode run whole strings through
 * such a stream over a MemoryStream.
 */
#include "framework/storage/io/Base64Stream.h"

#include "foundation/diagnostics/NotImplementedException.h"
#include "framework/storage/io/MemoryStream.h"

namespace Inkvale::Framework {

std::string Base64Stream::Encode(std::string_view bytes) {
    MemoryStream text;
    Base64Stream encoder(text, Base64StreamMode::Encode);
    encoder.Write(bytes);
    // Writes the group still pending; without this, `Ma` would give an empty text instead of
    // `TWE=`.
    encoder.Dispose();
    return text.Bytes();
}

std::string Base64Stream::Decode(std::string_view text) {
    MemoryStream source(text);
    return Base64Stream(source, Base64StreamMode::Decode).ReadToEnd();
}

Base64Stream::Base64Stream(Stream& baseStream, Base64StreamMode mode) : baseStream(baseStream) {
    switch (mode) {
        case Base64StreamMode::Encode: writer.emplace(baseStream, false); break;
        case Base64StreamMode::Decode: reader.emplace(baseStream, false); break;
        default: throw NotImplementedException();
    }
}

template <class Side>
Side& Base64Stream::Usable(std::optional<Side>& side, bool isSupported) const {
    // Tested first, so that a disposed stream reports its disposal rather than a lack of support.
    if (isDisposed) throw ObjectDisposedException("Base64Stream");
    if (!side || !isSupported) throw NotSupportedException("Base64Stream");
    return *side;
}

std::size_t Base64Stream::Read(std::span<char> bytes) {
    return Usable(reader, baseStream.CanRead()).Read(bytes);
}

void Base64Stream::Write(std::string_view bytes) {
    Usable(writer, baseStream.CanWrite()).Write(bytes);
}

void Base64Stream::Flush() {
    Usable(writer, baseStream.CanWrite()).Flush();
    // The writer's flush only reaches the base stream, which may buffer as well.
    baseStream.Flush();
}

void Base64Stream::Dispose() {
    isDisposed = true;
    if (reader) reader->Dispose();
    if (writer) writer->Dispose();
}

}  // namespace Inkvale::Framework
