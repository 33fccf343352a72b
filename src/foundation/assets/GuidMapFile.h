#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Inkvale {

/// The map from GUIDs to project paths as the bake ships it, in a form that is looked up where it lies, with nothing
/// to parse or copy: so reading it costs the game a file read. The bytes are "GUID", the count, then for each entry in
/// order of GUID the offset and length of its GUID and of its path, then the texts; numbers are 32-bit little-endian.
class GuidMapFile {
public:
    using Entry = std::pair<std::string, std::string>;

    /// Of two entries with one GUID, the first counts.
    static std::string Encode(std::vector<Entry> entries);
    /// Nothing when the bytes are no such map.
    static std::optional<GuidMapFile> Decode(std::string bytes);

    /// Holds nothing.
    GuidMapFile() = default;

    std::size_t Size() const { return count; }
    /// A view into the map; nothing for an unknown GUID.
    std::optional<std::string_view> Find(std::string_view guid) const;

private:
    static constexpr std::string_view Magic = "GUID";
    static constexpr std::size_t HeaderSize = Magic.size() + 4;
    static constexpr std::size_t EntrySize = 16;

    std::string_view Text(std::size_t entry, std::size_t which) const;

    std::string bytes;
    std::size_t count = 0;
};

}  // namespace Inkvale
