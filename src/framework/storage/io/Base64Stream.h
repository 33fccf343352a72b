#pragma once

#include <optional>

#include "framework/storage/io/Base64Reader.h"
#include "framework/storage/io/Base64Writer.h"

namespace Inkvale::Framework {

enum class Base64StreamMode { Encode = 0, Decode = 1 };

/// A Base64 reader or writer as a stream. The base stream must outlive it, and stays open.
class Base64Stream final : public Stream {
public:
    static std::string Encode(std::string_view bytes);
    static std::string Decode(std::string_view text);

    Base64Stream(Stream& baseStream, Base64StreamMode mode);

    bool CanRead() const override { return reader && baseStream.CanRead(); }
    bool CanWrite() const override { return writer && baseStream.CanWrite(); }
    std::size_t Read(std::span<char> bytes) override;
    void Write(std::string_view bytes) override;
    void Flush() override;
    void Dispose() override;

private:
    /// The reading or writing side, once it is known to be there and the stream underneath can take it.
    template <class Side>
    Side& Usable(std::optional<Side>& side, bool isSupported) const;

    Stream& baseStream;
    std::optional<Base64Reader> reader;
    std::optional<Base64Writer> writer;
    bool isDisposed = false;
};

}  // namespace Inkvale::Framework
