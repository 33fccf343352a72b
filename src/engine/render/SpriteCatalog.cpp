/*
 * Finds the atlas indices under the art folder when it is constructed and parses them into a map
 * from sprite path to page texture and layout. An index is a flat run of words: a page entry sets
 * the texture for the sprite entries that follow it. Create then builds a sprite from a map entry,
 * and sprites of one page share its texture. No picture is opened here, so the page sizes come
 * from the index.
 */
#include "engine/render/SpriteCatalog.h"

#include <charconv>

#include "engine/assets/Assets.h"
#include "engine/render/Texture.h"

namespace Inkvale {

namespace {

/// The words of an atlas index, one after another. Numbers are read without streams, which would take several
/// milliseconds over all the indices at start-up.
class IndexReader {
public:
    // Keeps a view, not a copy: the text must outlive the reader and the words it returns.
    explicit IndexReader(std::string_view text) : rest(text) {}

    /// Empty at the end.
    std::string_view Word() {
        const auto isSpace = [](char character) {
            return character == ' ' || character == '\n' || character == '\t' || character == '\r';
        };
        std::size_t start = 0;
        while (start < rest.size() && isSpace(rest[start])) ++start;
        std::size_t end = start;
        while (end < rest.size() && !isSpace(rest[end])) ++end;
        const std::string_view word = rest.substr(start, end - start);
        // Leaves the space after the word, which the next call skips.
        rest.remove_prefix(end);
        return word;
    }

    template <class T>
    T Number() {
        const std::string_view word = Word();
        T value{};
        // The quick path is for floats; integers go straight to from_chars.
        if constexpr (std::is_same_v<T, float>) {
            if (const std::optional<float> simple = SimpleDecimal(word)) return *simple;
        }
        // An empty word fails here too, so an index that breaks off inside an entry raises.
        if (std::from_chars(word.data(), word.data() + word.size(), value).ec != std::errc())
            throw ContentError(fmt::format("\"{}\" is no number", word));
        return value;
    }

    Rect ReadRect() {
        Rect rect;
        // One statement each, because the order of the reads is the order in the file.
        rect.x = Number<float>();
        rect.y = Number<float>();
        rect.width = Number<float>();
        rect.height = Number<float>();
        return rect;
    }

private:
    /// A number such as "-6.4" with few digits, which is most of an index, in a tenth of the time that `from_chars`
    /// takes; nothing for any other. Its digits and its power of ten are exact as floats, so one division rounds it
    /// as `from_chars` would.
    static std::optional<float> SimpleDecimal(std::string_view word) {
        // Seven digits make at most 9999999, below 2^24 = 16777216, up to which a float holds
        // every whole number.
        constexpr std::size_t MostDigits = 7;
        constexpr float PowersOfTen[] = {1, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f};
        const bool isNegative = word.starts_with('-');
        if (isNegative) word.remove_prefix(1);
        std::uint32_t digits = 0;
        std::size_t digitCount = 0, decimals = 0;
        bool hasPoint = false;
        for (const char character : word) {
            if (character == '.' && !hasPoint) {
                hasPoint = true;
            } else if (character >= '0' && character <= '9' && digitCount < MostDigits) {
                // "-6.4" leaves digits = 64 and decimals = 1, so 64 / 10 gives 6.4, negated at the
                // end.
                digits = digits * 10 + static_cast<std::uint32_t>(character - '0');
                ++digitCount;
                decimals += hasPoint ? 1 : 0;
            } else {
                // An exponent, a second point or an eighth digit ends up here and is left to
                // from_chars.
                return std::nullopt;
            }
        }
        // A word such as "-" or "." has no digits; from_chars then refuses it and Number raises.
        if (digitCount == 0) return std::nullopt;
        const float value = static_cast<float>(digits) / PowersOfTen[decimals];
        return isNegative ? -value : value;
    }

    std::string_view rest;
};

// Reads what follows the word "page": file, width, height, then the repeat and opaque flags, where
// any number but 0 means yes.
std::shared_ptr<const Texture> ReadPage(IndexReader& index) {
    const std::string file(index.Word());
    const int width = index.Number<int>();
    const int height = index.Number<int>();
    Texture::Sampling sampling;
    sampling.repeats = index.Number<int>() != 0;
    sampling.isOpaque = index.Number<int>() != 0;
    // Backgrounds and fills are soft, and cover most of the screen: they get the cheapest sampling.
    sampling.hasMipmaps = !sampling.isOpaque;
    return std::make_shared<Texture>(Assets::Root() / file, width, height, sampling);
}

// Reads the place on the page, the box, the drawn part, four borders and the pixels per unit, in
// that order.
Sprite::Layout ReadLayout(IndexReader& index, const Texture& page) {
    Sprite::Layout layout;
    const Rect place = index.ReadRect();
    layout.box = index.ReadRect();
    layout.drawn = index.ReadRect();
    for (int side = 0; side < 4; ++side) layout.border[side] = index.Number<float>();
    layout.pixelsPerUnit = index.Number<float>();
    const Vector2 pageSize(page.Width(), page.Height());
    // The place counts texels from the top of the page, so its bottom is YMax. On a page of 100 x
    // 200, a place at (10, 20) of 30 x 40 gives uvMin (0.1, 0.3) and uvMax (0.4, 0.1).
    layout.uvMin = Vector2(place.x, place.YMax()) / pageSize;
    layout.uvMax = Vector2(place.XMax(), place.y) / pageSize;
    return layout;
}

}  // namespace

SpriteCatalog::SpriteCatalog() {
    // If the folder cannot be opened, the iterator starts at its end and the catalog stays empty.
    std::error_code ignored;
    for (const auto& file : std::filesystem::recursive_directory_iterator(Assets::Root() / "art", ignored)) {
        if (file.path().extension() != ".sprites") continue;
        const std::optional<std::string> text =
            Assets::ReadFile(file.path().lexically_relative(Assets::Root()).string());
        if (text) ReadIndex(*text);
    }
}

void SpriteCatalog::ReadIndex(std::string_view text) {
    IndexReader index(text);
    std::shared_ptr<const Texture> page;
    // A word where an entry starts is either "page" or the kind of a sprite, which is not looked
    // at further.
    for (std::string_view kind = index.Word(); !kind.empty(); kind = index.Word()) {
        if (kind == "page") {
            page = ReadPage(index);
        } else if (const std::string_view path = index.Word(); page && !path.empty()) {
            // The path is copied, since the text goes away after parsing. A path listed again
            // replaces its earlier entry.
            entries[std::string(path)] = {page, ReadLayout(index, *page)};
        }
    }
}

std::shared_ptr<Sprite> SpriteCatalog::Create(std::string_view path) const {
    const auto found = entries.find(path);
    return found == entries.end() ? nullptr : Make<Sprite>(found->second.first, found->second.second);
}

// In ascending order, as the map keeps them.
std::vector<std::string> SpriteCatalog::Paths() const {
    std::vector<std::string> paths;
    paths.reserve(entries.size());
    for (const auto& [path, entry] : entries) paths.push_back(path);
    return paths;
}

}  // namespace Inkvale
