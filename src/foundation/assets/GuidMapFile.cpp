/*
 * Writes the GUID map as sorted JSON and reads it back without building a document. Decode runs a
 * Scanner over the text, which undoes escapes in place and yields offsets and lengths; the text
 * and these places then move into the map together. Find is a binary search, so the entries must
 * be sorted by GUID and free of duplicates, which Decode ensures whatever the order of the file.
 */
#include "foundation/assets/GuidMapFile.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/base/Json.h"
#include "engine/text/Utf8.h"

namespace Inkvale {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

/// Reads JSON texts where they lie, undoing their escapes in place: an escape is never shorter than what it stands for.
class Scanner {
public:
    // Keeps a reference and rewrites the text, so the string must outlive the scanner, and the
    // places found are valid only for the rewritten text.
    explicit Scanner(std::string& text) : text(text) {}

    /// Passes the white space and then `c`, if `c` is next.
    bool Take(char c) {
        while (at < text.size() && IsSpace(text[at])) ++at;
        if (at == text.size() || text[at] != c) return false;
        ++at;
        return true;
    }

    bool AtEnd() {
        while (at < text.size() && IsSpace(text[at])) ++at;
        return at == text.size();
    }

    /// The text that starts next, as where it now lies and how long it is; nothing when there is none, or it is not
    /// valid JSON.
    std::optional<std::pair<std::size_t, std::size_t>> String() {
        if (!Take('"')) return std::nullopt;
        const std::size_t start = at;
        // Trails `at` once an escape has been shortened: the four characters a, \, n, b between
        // quotes become three bytes, so the length is 3 while `at` has passed five characters with
        // the closing quote.
        std::size_t written = at;
        while (at < text.size()) {
            const char c = text[at++];
            if (c == '"') return std::pair(start, written - start);
            // JSON forbids raw control characters inside a text. Without the cast, bytes of
            // multi-byte UTF-8 characters could be negative and be refused as well.
            if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
            if (c != '\\') {
                text[written++] = c;
                continue;
            }
            if (at == text.size()) return std::nullopt;
            const char escaped = text[at++];
            if (escaped == 'u') {
                const std::optional<char32_t> character = CodePoint();
                if (!character) return std::nullopt;
                // Cannot overtake the reading position: six characters of one escape give at most
                // three bytes, and the twelve of a surrogate pair give four.
                for (const char byte : Utf8::Encode(std::u32string_view(&*character, 1))) text[written++] = byte;
                continue;
            }
            // The two strings are matched by position, so they must stay equally long and in the
            // same order.
            const std::string_view from = "\"\\/bfnrt", to = "\"\\/\b\f\n\r\t";
            const std::size_t which = from.find(escaped);
            if (which == std::string_view::npos) return std::nullopt;
            text[written++] = to[which];
        }
        return std::nullopt;
    }

private:
    /// The character of a `\u` escape whose four digits come next, joining the two halves of a surrogate pair.
    std::optional<char32_t> CodePoint() {
        const std::optional<char32_t> first = Hex();
        // The second half of a surrogate pair may not come first.
        if (!first || (*first >= 0xDC00 && *first < 0xE000)) return std::nullopt;
        if (*first < 0xD800 || *first >= 0xDC00) return first;
        if (text.compare(at, 2, "\\u") != 0) return std::nullopt;
        at += 2;
        const std::optional<char32_t> second = Hex();
        if (!second || *second < 0xDC00 || *second >= 0xE000) return std::nullopt;
        // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
        return 0x10000 + ((*first - 0xD800) << 10) + (*second - 0xDC00);
    }

    std::optional<char32_t> Hex() {
        // `at` never exceeds the size, so the subtraction cannot wrap.
        if (text.size() - at < 4) return std::nullopt;
        unsigned value = 0;
        const char* digits = text.data() + at;
        const auto [end, error] = std::from_chars(digits, digits + 4, value, 16);
        // from_chars stops quietly at the first character that is no hex digit, so "12G4" is
        // caught only by comparing the end.
        if (error != std::errc() || end != digits + 4) return std::nullopt;
        at += 4;
        return char32_t(value);
    }

    std::string& text;
    std::size_t at = 0;
};

}  // namespace

std::string GuidMapFile::Encode(std::vector<Entry> entries) {
    // A stable sort keeps entries with equal GUIDs in their given order, so that unique, which
    // keeps the first of each run, keeps the earliest.
    std::ranges::stable_sort(entries, {}, &Entry::first);
    const auto [duplicates, end] = std::ranges::unique(entries, {}, &Entry::first);
    entries.erase(duplicates, end);
    Json::Members members;
    members.reserve(entries.size());
    for (auto& [guid, path] : entries) members.push_back({std::move(guid), std::move(path)});
    return Json(std::move(members)).Dump();
}

std::optional<GuidMapFile> GuidMapFile::Decode(std::string text) {
    // Places store 32-bit offsets, so a longer text could not be addressed.
    if (text.size() > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    GuidMapFile map;
    Scanner scanner(text);
    if (!scanner.Take('{')) return std::nullopt;
    const auto place = [](std::pair<std::size_t, std::size_t> found) {
        return Place{std::uint32_t(found.first), std::uint32_t(found.second)};
    };
    // An empty object is accepted here. After a comma the loop demands another member, so a
    // trailing comma is refused.
    if (!scanner.Take('}')) {
        do {
            const auto guid = scanner.String();
            if (!guid || !scanner.Take(':')) return std::nullopt;
            const auto path = scanner.String();
            if (!path) return std::nullopt;
            map.entries.emplace_back(place(*guid), place(*path));
        } while (scanner.Take(','));
        if (!scanner.Take('}')) return std::nullopt;
    }
    if (!scanner.AtEnd()) return std::nullopt;

    // Must follow the scan, which works on the local string, and come before guidOf is used, which
    // reads through the map. Places are offsets rather than pointers, so they survive the move.
    map.text = std::move(text);
    const auto guidOf = [&map](const std::pair<Place, Place>& entry) { return map.Text(entry.first); };
    // The bake writes them in order; a map written by hand is sorted here.
    if (!std::ranges::is_sorted(map.entries, {}, guidOf)) std::ranges::stable_sort(map.entries, {}, guidOf);
    const auto [duplicates, end] = std::ranges::unique(map.entries, {}, guidOf);
    map.entries.erase(duplicates, end);
    return map;
}

std::optional<std::string_view> GuidMapFile::Find(std::string_view guid) const {
    const auto found =
        std::ranges::lower_bound(entries, guid, {}, [this](const auto& entry) { return Text(entry.first); });
    // lower_bound gives the first entry not below the GUID, which may be a different one or the
    // end.
    if (found == entries.end() || Text(found->first) != guid) return std::nullopt;
    return Text(found->second);
}

}  // namespace Inkvale
