/*
 * Turns markup into characters and one look for each, kept in step by index. Parse tries the text
 * after each '<' as a tag; OpenTags keeps a stack for each kind of tag, and the tops of these
 * stacks make up the look of the next character. A tag that is refused costs nothing: its '<' is
 * added as text and reading goes on right behind it.
 */
#include "engine/text/layout/RichText.h"

#include <algorithm>
#include <charconv>

#include "engine/text/Utf8.h"

namespace Inkvale {
namespace {

// The search window includes the '>', so a tag may have up to 31 bytes between its brackets.
constexpr size_t LongestTag = 32;
constexpr float LargestScale = 16;

// Turns "150%" into 1.5, and "36" with a font size of 24 into 1.5 as well. Another unit, zero, a
// negative number or a scale above the limit gives nothing.
std::optional<float> ParseScale(std::string_view size, float fontSize) {
    float number = 0;
    const auto [end, error] = std::from_chars(size.begin(), size.end(), number);
    const std::string_view unit(end, size.end());
    if (error != std::errc() || (!unit.empty() && unit != "%")) return std::nullopt;
    const float scale = number / (unit.empty() ? fontSize : 100);
    return scale > 0 && scale <= LargestScale ? std::optional(scale) : std::nullopt;
}

/// The tags that are open. Each kind nests on its own, so they need not close in order.
class OpenTags {
public:
    /// False when the tag is unknown, has a bad value or closes nothing.
    bool Apply(std::string_view tag, float fontSize) {
        if (tag == "b") return Open(bolds, std::optional(true));
        if (tag == "i") return Open(italics, std::optional(true));
        if (tag.starts_with("color=")) return Open(colors, Color::FromHex(Value(tag)));
        if (tag.starts_with("size=")) return Open(scales, ParseScale(Value(tag), fontSize));
        if (tag == "/b") return Close(bolds);
        if (tag == "/i") return Close(italics);
        if (tag == "/color") return Close(colors);
        return tag == "/size" && Close(scales);
    }

    RichText::Look Current() const {
        return {colors.empty() ? std::nullopt : std::optional(colors.back()), scales.empty() ? 1 : scales.back(),
                !bolds.empty(), !italics.empty()};
    }

private:
    // Strips one pair of double quotes, so size="150%" and size=150% mean the same.
    static std::string_view Value(std::string_view tag) {
        const std::string_view value = tag.substr(tag.find('=') + 1);
        const bool isQuoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
        return isQuoted ? value.substr(1, value.size() - 2) : value;
    }

    template <class T>
    static bool Open(std::vector<T>& stack, const std::optional<T>& value) {
        // A bad value leaves the stack as it was, and the tag is then shown as text.
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    static bool Close(auto& stack) {
        if (stack.empty()) return false;
        stack.pop_back();
        return true;
    }

    std::vector<Color> colors;
    std::vector<float> scales;
    std::vector<bool> bolds;
    std::vector<bool> italics;
};

}  // namespace

// In "a<b>c" the '<' leaves position at 2 and '>' is found 1 further on. The tag "b" is applied,
// position moves to 4, and 'c' is added in bold.
RichText RichText::Parse(std::string_view markup, float fontSize) {
    RichText text;
    OpenTags open;
    for (size_t position = 0; position < markup.size();) {
        char32_t character = Utf8::Next(markup, position);
        const size_t length = character == '<' ? markup.substr(position, LongestTag).find('>') : markup.npos;
        if (length != markup.npos) {
            const std::string_view tag = markup.substr(position, length);
            if (open.Apply(tag, fontSize)) {
                position += length + 1;
                continue;
            }
            if (tag == "br") {
                position += length + 1;
                // The line feed goes through the code below like any character, so it gets a look
                // too.
                character = '\n';
            }
        }
        text.characters += character;
        text.looks.push_back(open.Current());
    }
    return text;
}

RichText RichText::Plain(std::string_view text) {
    RichText plain{Utf8::Decode(text)};
    // Default looks, one for each decoded character rather than each byte.
    plain.looks.resize(plain.characters.size());
    return plain;
}

}  // namespace Inkvale
