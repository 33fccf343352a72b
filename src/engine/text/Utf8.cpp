/*
 * Converts between UTF-8 and code points without ever failing: what is invalid becomes
 * Replacement. Decode and Length both step through the text with Next, so their counts agree.
 */
#include "engine/text/Utf8.h"

#include <bit>

namespace Inkvale::Utf8 {
namespace {

// Excludes the surrogates, which UTF-16 reserves for its pairs.
bool IsCharacter(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

size_t EncodedLength(char32_t code) {
    return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
}

}  // namespace

// `position` must be inside the text. It moves on by one byte at first and by the full length only
// on success, so after a bad sequence reading resumes at the very next byte and always advances.
char32_t Next(std::string_view text, size_t& position) {
    const size_t start = position++;
    const auto lead = static_cast<unsigned char>(text[start]);
    // The leading one bits give the length: 0 for ASCII, 2 to 4 for a longer sequence. A single
    // one marks a continuation byte, which cannot start a character.
    const size_t length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4 || start + length > text.size()) return Replacement;

    // For E2 82 AC the length is 3, the lead leaves 2, and six bits from each further byte make
    // 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (const char byte : text.substr(start + 1, length - 1)) {
        if ((byte & 0xC0) != 0x80) return Replacement;
        code = code << 6 | (byte & 0x3F);
    }
    // The length comparison rejects overlong forms: C0 80 decodes to 0, which needs one byte, not
    // two.
    if (!IsCharacter(code) || EncodedLength(code) != length) return Replacement;
    position = start + length;
    return code;
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    for (size_t position = 0; position < text.size();) characters += Next(text, position);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (char32_t code : characters) {
        if (!IsCharacter(code)) code = Replacement;
        const size_t length = EncodedLength(code);
        // Only the low byte survives the cast below. For 0x20AC the length is 3, 0xFF00 >> 3 ends
        // in E0, and adding the top bits, 2, gives E2; the loop then appends 82 and AC.
        const unsigned lead = length == 1 ? 0 : 0xFF00u >> length;
        text += static_cast<char>(lead | code >> 6 * (length - 1));
        for (size_t left = length - 1; left > 0; --left)
            text += static_cast<char>(0x80 | (code >> 6 * (left - 1) & 0x3F));
    }
    return text;
}

size_t Length(std::string_view text) {
    size_t count = 0;
    for (size_t position = 0; position < text.size(); Next(text, position)) ++count;
    return count;
}

}  // namespace Inkvale::Utf8
