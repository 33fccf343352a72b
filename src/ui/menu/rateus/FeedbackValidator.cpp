/*
 * Validates feedback text while it is typed and names once they are entered. Both paths share
 * IsWords, but only TryGetName trims and collapses whitespace first.
 */
#include "ui/menu/rateus/FeedbackValidator.h"

#include "foundation/text/StringExtension.h"

namespace Inkvale {

namespace {

constexpr std::string_view Whitespace = " \t\n\v\f\r";

bool IsWordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

/// Whether every character belongs to a word or is a blank that follows one.
bool IsWords(std::string_view text) {
    // A blank is refused at the start and after another blank, but not at the end: "ab " passes, "
    // ab" and "a  b" do not.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!IsWordCharacter(text[i]) && (text[i] != ' ' || i == 0 || text[i - 1] == ' ')) return false;
    }
    return true;
}

}  // namespace

bool FeedbackValidator::IsInputValid(std::string_view inputText) {
    return inputText.size() <= MaxInputLength && IsWords(inputText);
}

std::optional<std::string> FeedbackValidator::TryDeleteMultipleSpaces(std::string_view inputText) {
    std::string output;
    for (std::size_t at = 0; at < inputText.size();) {
        // The run is 0 at an ordinary character, which is copied as it is. A lone tab is copied
        // too, and TryGetName then refuses it as BadFormat.
        const std::size_t run = std::min(inputText.find_first_not_of(Whitespace, at), inputText.size()) - at;
        output += run > 1 ? ' ' : inputText[at];
        at += std::max<std::size_t>(run, 1);
    }
    if (output.size() == inputText.size()) return std::nullopt;
    return output;
}

FeedbackValidator::NameResult FeedbackValidator::TryGetName(std::string_view inputText) {
    const std::string_view trimmed = StringExtension::Trim(inputText);
    std::string name = TryDeleteMultipleSpaces(trimmed).value_or(std::string(trimmed));
    if (name.empty()) return {Error::IsEmpty};
    if (!IsWords(name)) return {Error::BadFormat};
    // Length is measured last, on the cleaned name: "a   b" has become "a b" and passes with 3,
    // while "a!" is BadFormat rather than TooShort.
    if (name.size() < MinNameLength) return {Error::TooShort};
    return {Error::None, std::move(name)};
}

}  // namespace Inkvale
