/*
 * Fills numbered placeholders in a text in two passes: first it collects the index of each
 * well-formed placeholder, then it replaces them index by index. A mismatch between placeholders
 * and arguments is logged but does not stop the replacing.
 */
#include "core/utils/StringExtensions.h"

#include <charconv>

#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

namespace {

std::vector<int> PlaceholderIndices(std::string_view text) {
    std::vector<int> indices;
    // `++open` steps past the brace, so each pass moves forward. "{12}" gives 12; "{}" and a
    // number too large for an int fail in `from_chars` and are skipped.
    for (std::size_t open = 0; (open = text.find('{', open)) != std::string_view::npos;) {
        const std::size_t close = text.find_first_not_of("0123456789", ++open);
        int index = 0;
        if (close == std::string_view::npos || text[close] != '}') continue;
        if (std::from_chars(&text[open], &text[close], index).ec == std::errc{}) indices.push_back(index);
    }
    return indices;
}

// Takes indices as well as arguments, since each value converts to a `FormatArgument`: 0 and 2
// give "(0, 2)".
std::string ListText(const auto& values) {
    std::string text;
    for (const FormatArgument& value : values) text += (text.empty() ? "" : ", ") + value.Written();
    return "(" + text + ")";
}

}  // namespace

std::string StringExtensions::SafeStringFormat(std::string text, const std::vector<FormatArgument>& args) {
    const std::vector<int> indices = PlaceholderIndices(text);
    // Indices are counted per occurrence, so "{0} {0}" counts as two.
    if (indices.size() != args.size()) {
        CustomDebug::LogFormat("{0}\nString: <b>'{1}'</b>\nArgs: <b>{2}</b>\nIndexes: <b>{3}</b>",
                               indices.size() < args.size() ? "String params count less than args count!"
                                                            : "Args count less than string params count!",
                               text, ListText(args), ListText(indices));
    }
    for (const int index : indices) {
        if (index >= std::ssize(args)) {
            CustomDebug::LogFormat("There is no index {0} among the string params args!", index);
            continue;
        }
        const std::string placeholder = fmt::format("{{{}}}", index);
        const std::string written = args[index].Written();
        // Continuing after the inserted text keeps the loop finite when an argument contains its
        // own placeholder.
        for (std::size_t at = 0; (at = text.find(placeholder, at)) != std::string::npos; at += written.size()) {
            text.replace(at, placeholder.size(), written);
        }
    }
    return text;
}

}  // namespace Inkvale
