#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Inkvale {

/// The map from GUIDs to project paths as the bake ships it: one JSON object whose members are texts. It has thousands
/// of members and is read in the start-up frame, so it is scanned once into places in its own text, sorted by GUID,
/// rather than built as a document: that costs a tenth as much.
class GuidMapFile {
public:
    using Entry = std::pair<std::string, std::string>;

    /// The JSON object, its members in order of GUID. Of two entries with one GUID, the first counts.
    static std::string Encode(std::vector<Entry> entries);
    /// Nothing when the text is not one JSON object of texts. Of two members with one GUID, the first counts.
    static std::optional<GuidMapFile> Decode(std::string text);

    /// Holds nothing.
    GuidMapFile() = default;

    std::size_t Size() const { return entries.size(); }
    /// A view into the map; nothing for an unknown GUID.
    std::optional<std::string_view> Find(std::string_view guid) const;

private:
    /// Where a member's text lies in `text`, with its escapes already undone.
    struct Place {
        std::uint32_t at = 0, length = 0;
    };

    std::string_view Text(Place place) const { return std::string_view(text).substr(place.at, place.length); }

    std::string text;
    std::vector<std::pair<Place, Place>> entries;
};

}  // namespace Inkvale
