#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Inkvale {

/// Splits the lines and cells of a content sheet, which knows no quoting.
class CSVParseUtility {
public:
    enum class SplitOptions { None, RemoveEmptyEntries };

    /// At every ",".
    static std::vector<std::string> ParseRowsToArray(std::string_view line, SplitOptions options = {}) {
        return Split(line, ",", options);
    }
    /// At every "/".
    static std::vector<std::string> ParseToArray(std::string_view row, SplitOptions options = {}) {
        return Split(row, "/", options);
    }
    /// Empty for an empty cell. Throws std::invalid_argument for an item that is no integer.
    static std::vector<int> ParseToIntArray(std::string_view row, SplitOptions options = {});

private:
    static std::vector<std::string> Split(std::string_view text, std::string_view separator, SplitOptions options);
};

}  // namespace Inkvale
