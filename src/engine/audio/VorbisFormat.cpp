#include "engine/audio/VorbisFormat.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Inkvale {
namespace {

using Byte = std::uint8_t;

constexpr std::size_t PageHeaderSize = 27;
/// The decoder seeks the last page no further back than this from the end.
constexpr std::size_t LastPageReach = 65536;
constexpr Byte LastPageFlag = 4;
constexpr Byte FirstPageFlag = 2;
constexpr Byte ContinuedFlag = 1;

struct NoSound {};
/// The headers go on past the part of the file that was read.
struct ReadMore {};

std::uint32_t Little32(const Byte* bytes) {
    return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
           std::uint32_t{bytes[3]} << 24;
}

/// Ogg's checksum: CRC-32 of polynomial 0x04c11db7, highest bit first, starting from 0.
std::uint32_t Crc(std::uint32_t crc, std::span<const Byte> bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t index = 0; index < 256; ++index) {
            std::uint32_t value = index << 24;
            for (int bit = 0; bit < 8; ++bit) value = value << 1 ^ (value & 0x80000000u ? 0x04c11db7u : 0);
            entries[index] = value;
        }
        return entries;
    }();
    for (const Byte byte : bytes) crc = crc << 8 ^ table[(crc >> 24 ^ byte) & 0xff];
    return crc;
}

/// A stretch of the file, read as it lies.
class Part {
public:
    Part(std::ifstream& file, std::size_t offset, std::size_t size) : offset(offset), bytes(size, 0) {
        file.clear();
        file.seekg(static_cast<std::streamoff>(offset));
        file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
        bytes.resize(static_cast<std::size_t>(file.gcount()));
    }

    std::size_t End() const { return offset + bytes.size(); }
    bool Holds(std::size_t at, std::size_t size) const { return at >= offset && at + size <= End(); }
    const Byte* At(std::size_t at) const { return bytes.data() + (at - offset); }

private:
    std::size_t offset;
    std::vector<Byte> bytes;
};

/// A page's place and what its header says.
struct Page {
    std::size_t start = 0;
    std::size_t end = 0;
    Byte flags = 0;
    std::span<const Byte> lacing;

    const Byte* Body(const Part& part) const { return part.At(end - BodySize()); }
    std::size_t BodySize() const {
        std::size_t size = 0;
        for (const Byte value : lacing) size += value;
        return size;
    }
};

/// The page whose header starts at `start`, unchecked; none when its header is not all in the part.
std::optional<Page> HeaderAt(const Part& part, std::size_t start) {
    if (!part.Holds(start, PageHeaderSize)) return std::nullopt;
    const Byte* header = part.At(start);
    if (std::string_view(reinterpret_cast<const char*>(header), 4) != "OggS" || header[4] != 0) return std::nullopt;
    const std::size_t segments = header[26];
    if (!part.Holds(start + PageHeaderSize, segments)) return std::nullopt;
    Page page{.start = start, .flags = header[5], .lacing = {part.At(start + PageHeaderSize), segments}};
    page.end = start + PageHeaderSize + segments + page.BodySize();
    return page;
}

bool IsChecked(const Part& part, const Page& page) {
    if (!part.Holds(page.start, page.end - page.start)) return false;
    std::array<Byte, PageHeaderSize> header{};
    std::copy_n(part.At(page.start), PageHeaderSize, header.begin());
    const std::uint32_t written = Little32(header.data() + 22);
    std::fill_n(header.begin() + 22, 4, Byte{0});
    const std::uint32_t crc =
        Crc(Crc(0, header), {part.At(page.start + PageHeaderSize), page.end - page.start - PageHeaderSize});
    return crc == written;
}

/// As the decoder looks for a page: the first place from `from` on where a whole page with a good checksum starts.
std::optional<Page> FindPage(const Part& part, std::size_t from) {
    for (std::size_t at = from; part.Holds(at, 4); ++at) {
        if (*part.At(at) != 'O') continue;
        if (std::string_view(reinterpret_cast<const char*>(part.At(at)), 4) != "OggS") continue;
        // A header or a lacing table cut short by the end of the file ends the search; a body, only this page.
        if (!part.Holds(at, PageHeaderSize) || !part.Holds(at + PageHeaderSize, *part.At(at + 26))) break;
        const std::optional<Page> page = HeaderAt(part, at);
        if (page && IsChecked(part, *page)) return page;
    }
    return std::nullopt;
}

bool IsVorbisHeader(const Byte* packet, Byte type) {
    return packet[0] == type && std::string_view(reinterpret_cast<const char*>(packet + 1), 6) == "vorbis";
}

/// Reads the identification header from the first page and walks the comment and setup headers to where the sound
/// starts, where the decoder starts its search for the last page: the end of the page that the setup header ends,
/// or 0 when another packet begins in that page. `isWhole` when the part reaches the end of the file.
std::size_t ReadHeaders(const Part& head, bool isWhole, VorbisFormat& format) {
    const auto page = [&](std::size_t start) {
        if (!head.Holds(start, PageHeaderSize) ||
            !head.Holds(start, PageHeaderSize + head.At(start)[PageHeaderSize - 1])) {
            if (isWhole) throw NoSound{};
            throw ReadMore{};
        }
        const std::optional<Page> found = HeaderAt(head, start);
        if (!found) throw NoSound{};
        if (!head.Holds(found->start, found->end - found->start)) {
            if (isWhole) throw NoSound{};
            throw ReadMore{};
        }
        return *found;
    };
    const Page first = page(0);
    if ((first.flags & (FirstPageFlag | LastPageFlag | ContinuedFlag)) != FirstPageFlag || first.lacing.size() != 1 ||
        first.lacing[0] != 30)
        throw NoSound{};
    const Byte* identification = first.Body(head);
    const Byte blocks = identification[28];
    const int small = blocks & 15, large = blocks >> 4;
    if (!IsVorbisHeader(identification, 1) || Little32(identification + 7) != 0 || identification[11] == 0 ||
        Little32(identification + 12) == 0 || small < 6 || small > 13 || large < 6 || large > 13 || small > large ||
        (identification[29] & 1) == 0)
        throw NoSound{};
    format.channels = identification[11];
    format.rate = static_cast<int>(Little32(identification + 12));

    // The comment header, then the setup header: a packet ends with a lacing value under 255.
    int packetsLeft = 2;
    bool startsPacket = true;
    for (std::size_t start = first.end;;) {
        const Page next = page(start);
        if (startsPacket && (next.flags & ContinuedFlag)) throw NoSound{};
        const Byte* body = next.Body(head);
        std::size_t offset = 0;
        for (std::size_t segment = 0; segment < next.lacing.size(); ++segment) {
            if (startsPacket) {
                const Byte type = packetsLeft == 2 ? 3 : 5;
                if (offset + 7 > next.BodySize() || !IsVorbisHeader(body + offset, type)) throw NoSound{};
                startsPacket = false;
            }
            offset += next.lacing[segment];
            if (next.lacing[segment] == 255) continue;
            startsPacket = true;
            if (--packetsLeft == 0) return segment + 1 == next.lacing.size() ? next.end : 0;
        }
        start = next.end;
    }
}

/// As the decoder counts the frames: the position in the last page, walking on from a page near the end.
std::size_t ReadFrames(std::ifstream& file, std::size_t length, std::size_t soundStart) {
    const std::size_t from =
        length >= LastPageReach && length - LastPageReach >= soundStart ? length - LastPageReach : soundStart;
    const Part tail(file, from, length - std::min(from, length));
    std::optional<Page> last = FindPage(tail, from);
    if (!last) return 0;
    while (!(last->flags & LastPageFlag)) {
        const std::optional<Page> next = FindPage(tail, last->end);
        if (!next) break;
        last = next;
    }
    const std::uint32_t low = Little32(tail.At(last->start + 6));
    const std::uint32_t high = Little32(tail.At(last->start + 10));
    if (low == 0xffffffffu && high == 0xffffffffu) return 0;
    return high != 0 ? 0xfffffffeu : low;
}

}  // namespace

VorbisFormat VorbisFormat::Read(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::error_code error;
    const std::uintmax_t length = std::filesystem::file_size(path, error);
    if (!file || error) throw std::runtime_error(fmt::format("{} cannot be read", path.string()));
    try {
        VorbisFormat format;
        // The headers of a sound take a few kilobytes.
        std::size_t soundStart = 0;
        for (std::size_t headSize = 16384;; headSize *= 4) {
            try {
                soundStart = ReadHeaders(Part(file, 0, headSize), headSize >= length, format);
                break;
            } catch (const ReadMore&) {
            }
        }
        format.frames = ReadFrames(file, length, soundStart);
        if (format.channels > 2 || format.frames == 0) throw NoSound{};
        return format;
    } catch (const NoSound&) {
        throw std::runtime_error(fmt::format("{} is no Vorbis sound in mono or stereo", path.string()));
    }
}

}  // namespace Inkvale
