/*
 * Cuts sheet text at a separator into separate strings and, for number cells, turns each piece
 * into an int or gives up on the whole cell.
 */
#include "core/import/CSVParseUtility.h"

#include "foundation/text/StringExtension.h"

namespace Inkvale {

std::vector<int> CSVParseUtility::ParseToIntArray(std::string_view row, SplitOptions options) {
    if (row.empty()) return {};
    std::vector<int> numbers;
    // "3/5/8" gives 3, 5 and 8, while "3/x" throws and the 3 already read is dropped with it.
    for (const std::string& item : ParseToArray(row, options)) {
        const auto number = StringExtension::TryParse<int>(item);
        if (!number) throw std::invalid_argument(fmt::format("\"{}\" is not an integer", item));
        numbers.push_back(*number);
    }
    return numbers;
}

std::vector<std::string> CSVParseUtility::Split(std::string_view text, std::string_view separator,
                                                SplitOptions options) {
    const auto pieces = options == SplitOptions::None ? StringExtension::Split(text, separator)
                                                      : StringExtension::SplitSkippingEmpty(text, separator);
    return {pieces.begin(), pieces.end()};
}

}  // namespace Inkvale
