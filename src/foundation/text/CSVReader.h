#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Inkvale {

/// Reads and writes the comma-separated dialect of the text tables. It is not the usual one: quotes do not enclose a
/// field; a comma inside a field is written as quote, comma, quote, and a quote is doubled.
class CSVReader {
public:
    /// Indexed [column][row], with one spare column and row; a cell that the text lacks is none.
    using Grid = std::vector<std::vector<std::optional<std::string>>>;

    /// A row that holds this anywhere is dropped.
    static constexpr std::string_view COMMENT_KEY = "[@comment]";

    static std::vector<std::string> SplitCsvGridByRows(std::string_view text);
    /// A comma that ends the row stays in the last field.
    static std::vector<std::string> SplitCsvLine(std::string_view row);
    static Grid SplitCsvGrid(std::string_view text);
    /// Escapes any text to be one field.
    static std::string GetJsonStringWithCsvFormat(std::string_view text);

    /// Both throw std::ios_base::failure when the file cannot be written.
    static void SaveCSV(const std::vector<std::pair<std::string, std::string>>& entries,
                        const std::filesystem::path& path);
    static void SaveLineToCSV(std::string_view key, std::string_view value, std::string_view fileName);

    static void DebugOutputGrid(const Grid& grid);
};

}  // namespace Inkvale
