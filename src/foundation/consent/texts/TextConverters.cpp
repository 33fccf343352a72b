/*
 * Turns right-to-left text into the characters a label can draw from left to right. ShapeArabic
 * filters the text, lets Join choose the contextual forms while neighbours still stand in reading
 * order, and reverses last; reversing first would swap each letter's previous and next neighbour.
 * RightToLeft only reverses, without any shaping.
 */
#include "foundation/consent/texts/TextConverters.h"

#include <algorithm>

#include "engine/text/Utf8.h"

namespace Inkvale {

namespace {

constexpr char32_t FirstLetter = 0x0621;
constexpr char32_t Tatweel = 0x0640;
constexpr char32_t Lam = 0x0644;

/// How many presentation forms each letter has, from FirstLetter on. Unicode lists them without gaps from U+FE80:
/// isolated, final, initial, medial.
constexpr std::string_view FormCounts = "122224242444442222444444440000004444444224";

int FormCount(char32_t letter) {
    return letter >= FirstLetter && letter - FirstLetter < FormCounts.size() ? FormCounts[letter - FirstLetter] - '0'
                                                                             : 0;
}

char32_t IsolatedForm(char32_t letter) {
    char32_t form = 0xFE80;
    // For U+0628 the seven earlier letters have 1+2+2+2+2+4+2 = 15 forms, which gives U+FE8F.
    for (char32_t earlier = FirstLetter; earlier < letter; ++earlier) form += static_cast<char32_t>(FormCount(earlier));
    return form;
}

bool JoinsPrevious(char32_t letter) {
    return FormCount(letter) >= 2 || letter == Tatweel;
}

bool JoinsNext(char32_t letter) {
    // Letters with two forms join only backwards, so the letter after one of them starts afresh.
    return FormCount(letter) == 4 || letter == Tatweel;
}

/// The isolated ligature of lam with this alef, or 0 for another letter.
char32_t LamAlef(char32_t alef) {
    const std::size_t index = std::u32string_view(U"\u0622\u0623\u0625\u0627").find(alef);
    return index == std::u32string_view::npos ? 0 : static_cast<char32_t>(0xFEF5 + 2 * index);
}

bool IsLeftToRight(char32_t character) {
    return (character < 0x80 && std::isalpha(static_cast<int>(character))) ||
           (character >= 0xC0 && character < 0x0590) || (character >= 0x0660 && character <= 0x0669);
}

std::u32string Join(const std::u32string& letters) {
    std::u32string shaped;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const char32_t letter = letters[i];
        // For the last letter this reads the terminating zero, which has no forms and so joins
        // nothing.
        const char32_t next = letters.c_str()[i + 1];
        const char32_t joinsPrevious = i > 0 && JoinsNext(letters[i - 1]) && JoinsPrevious(letter) ? 1 : 0;
        if (letter == Lam && LamAlef(next) != 0) {
            shaped += static_cast<char32_t>(LamAlef(next) + joinsPrevious);
            // The ligature stands for both letters, so the alef is skipped. It has two forms, so
            // the following letter does not join to it.
            ++i;
        } else if (FormCount(letter) > 0) {
            const char32_t joinsNext = JoinsNext(letter) && JoinsPrevious(next) ? 2 : 0;
            // The offsets add up to the form's place: 0 isolated, 1 final, 2 initial, 3 medial.
            // U+0628 joined on both sides becomes U+FE8F + 3 = U+FE92.
            shaped += static_cast<char32_t>(IsolatedForm(letter) + joinsPrevious + joinsNext);
        } else {
            shaped += letter;
        }
    }
    return shaped;
}

void ToVisualOrder(std::u32string& text) {
    std::ranges::reverse(text);
    for (auto run = std::ranges::find_if(text, IsLeftToRight); run != text.end();) {
        // A run takes in the spaces and marks between its words, but not those after the last.
        auto end = std::find_if(run, text.end(), [](char32_t c) { return c >= 0x0590 && !IsLeftToRight(c); });
        while (!IsLeftToRight(*(end - 1))) --end;
        std::reverse(run, end);
        run = std::find_if(end, text.end(), IsLeftToRight);
    }
}

}  // namespace

std::u32string TextConverters::ShapeArabic(std::u32string_view text) {
    std::u32string letters;
    for (const char32_t character : text) {
        // Marks have to go before Join, where one between two letters would break their
        // connection.
        if (character >= 0x064B && character <= 0x0652) continue;
        letters += character >= U'0' && character <= U'9' ? character - U'0' + 0x0660 : character;
    }
    std::u32string shaped = Join(letters);
    ToVisualOrder(shaped);
    return shaped;
}

bool TextConverters::IsFormOf(char32_t letter, char32_t character) {
    // The subtraction is unsigned, so a character below the isolated form wraps to a huge number
    // and fails the comparison.
    return character == letter || character - IsolatedForm(letter) < static_cast<char32_t>(FormCount(letter));
}

std::string TextConverters::RightToLeft(std::string_view text) {
    // Decoded first, so that the reversal moves whole characters and not the bytes within them.
    std::u32string characters = Utf8::Decode(text);
    std::ranges::reverse(characters);
    return Utf8::Encode(characters);
}

}  // namespace Inkvale
