#include "foundation/assets/GuidMapFile.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace Inkvale {
namespace {

void PutNumber(std::string& bytes, std::size_t number) {
    if (number > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("the GUID map is too large");
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>((number >> shift) & 0xff));
}

std::size_t NumberAt(std::string_view bytes, std::size_t at) {
    std::size_t number = 0;
    for (int index = 3; index >= 0; --index) number = number << 8 | static_cast<unsigned char>(bytes[at + index]);
    return number;
}

}  // namespace

std::string GuidMapFile::Encode(std::vector<Entry> entries) {
    std::ranges::stable_sort(entries, {}, &Entry::first);
    const auto [duplicates, end] = std::ranges::unique(entries, {}, &Entry::first);
    entries.erase(duplicates, end);

    std::string bytes(Magic);
    PutNumber(bytes, entries.size());
    std::size_t textAt = HeaderSize + entries.size() * EntrySize;
    for (const auto& [guid, path] : entries) {
        for (const std::string* text : {&guid, &path}) {
            PutNumber(bytes, textAt);
            PutNumber(bytes, text->size());
            textAt += text->size();
        }
    }
    for (const auto& [guid, path] : entries) bytes += guid + path;
    return bytes;
}

std::optional<GuidMapFile> GuidMapFile::Decode(std::string bytes) {
    if (bytes.size() < HeaderSize || !bytes.starts_with(Magic)) return std::nullopt;
    GuidMapFile map;
    map.count = NumberAt(bytes, Magic.size());
    if (map.count > (bytes.size() - HeaderSize) / EntrySize) return std::nullopt;
    map.bytes = std::move(bytes);
    // Checked whole here, so that a look-up can trust every offset and the order.
    for (std::size_t entry = 0; entry < map.count; ++entry) {
        for (std::size_t which = 0; which < 2; ++which) {
            const std::size_t at = HeaderSize + entry * EntrySize + which * 8;
            const std::size_t offset = NumberAt(map.bytes, at), length = NumberAt(map.bytes, at + 4);
            if (offset > map.bytes.size() || length > map.bytes.size() - offset) return std::nullopt;
        }
        if (entry > 0 && map.Text(entry - 1, 0) >= map.Text(entry, 0)) return std::nullopt;
    }
    return map;
}

std::optional<std::string_view> GuidMapFile::Find(std::string_view guid) const {
    std::size_t first = 0, last = count;
    while (first < last) {
        const std::size_t middle = first + (last - first) / 2;
        const std::string_view found = Text(middle, 0);
        if (found == guid) return Text(middle, 1);
        if (found < guid) {
            first = middle + 1;
        } else {
            last = middle;
        }
    }
    return std::nullopt;
}

std::string_view GuidMapFile::Text(std::size_t entry, std::size_t which) const {
    const std::size_t at = HeaderSize + entry * EntrySize + which * 8;
    return std::string_view(bytes).substr(NumberAt(bytes, at), NumberAt(bytes, at + 4));
}

}  // namespace Inkvale
