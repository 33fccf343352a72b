/*
 * Turns table text into rows, rows into fields and fields into a grid, and writes key and value
 * pairs back as lines. Reading drops comment rows, cuts at bare commas and only then unescapes
 * each field. Writing does not escape: a text with commas or quotes must go through
 * GetJsonStringWithCsvFormat before it is saved.
 */
#include "foundation/text/CSVReader.h"

#include <algorithm>
#include <fstream>

#include <fmt/core.h>

#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/text/StringExtension.h"

namespace Inkvale {
namespace {

constexpr std::string_view EscapedComma = R"(",")";
constexpr std::string_view EscapedQuote = R"("")";

/// One pass, since the quotes between two escaped commas look like an escaped quote.
std::string Unescape(std::string_view field) {
    std::string text;
    while (!field.empty()) {
        if (field.starts_with(EscapedComma)) {
            text += ',';
            field.remove_prefix(EscapedComma.size());
        } else {
            text += field.front();
            field.remove_prefix(field.starts_with(EscapedQuote) ? EscapedQuote.size() : 1);
        }
    }
    return text;
}

void WriteLines(const std::vector<std::pair<std::string, std::string>>& entries, const std::filesystem::path& path,
                std::ios::openmode mode) {
    std::ofstream file;
    // Set before opening, so that a failed open throws too.
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file.open(path, mode);
    for (const auto& [key, value] : entries) file << key << ',' << value << '\n';
    // Closing here lets a failed last flush throw; the destructor would swallow it.
    file.close();
}

}  // namespace

std::vector<std::string> CSVReader::SplitCsvGridByRows(std::string_view text) {
    std::vector<std::string> rows;
    for (const std::string_view row : StringExtension::Split(text, "\n")) {
        if (row.find(COMMENT_KEY) == std::string_view::npos) rows.emplace_back(row);
    }
    return rows;
}

std::vector<std::string> CSVReader::SplitCsvLine(std::string_view row) {
    std::vector<std::string> fields;
    // An empty row gives no field rather than one empty field, so its grid cells stay none.
    if (row.empty()) return fields;
    std::size_t start = 0;
    for (std::size_t at = 0; at + 1 < row.size(); ++at) {
        // A comma after a quote belongs to the field: a,b","c,d gives "a", "b,c" and "d". A comma
        // that opens the row has nothing before it and cuts off an empty first field.
        if (row[at] != ',' || (at > 0 && row[at - 1] == '"')) continue;
        fields.push_back(Unescape(row.substr(start, at - start)));
        start = at + 1;
    }
    fields.push_back(Unescape(row.substr(start)));
    return fields;
}

CSVReader::Grid CSVReader::SplitCsvGrid(std::string_view text) {
    const std::vector<std::string> rows = SplitCsvGridByRows(text);
    const Grid::value_type emptyColumn(rows.size() + 1);
    Grid grid(1, emptyColumn);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        std::vector<std::string> fields = SplitCsvLine(rows[row]);
        // Columns are only ever added, at full height, so a short row leaves its missing cells
        // none: "a,b" over "c" gives three columns of three cells.
        grid.resize(std::max(grid.size(), fields.size() + 1), emptyColumn);
        for (std::size_t column = 0; column < fields.size(); ++column) grid[column][row] = std::move(fields[column]);
    }
    return grid;
}

std::string CSVReader::GetJsonStringWithCsvFormat(std::string_view text) {
    // Quotes are doubled first; in the other order the quotes put around a comma would be doubled
    // too, and a,b would become a"",""b.
    return StringExtension::Replace(StringExtension::Replace(text, "\"", EscapedQuote), ",", EscapedComma);
}

void CSVReader::SaveCSV(const std::vector<std::pair<std::string, std::string>>& entries,
                        const std::filesystem::path& path) {
    WriteLines(entries, path, std::ios::trunc);
}

void CSVReader::SaveLineToCSV(std::string_view key, std::string_view value, std::string_view fileName) {
    // The path is relative to the working directory, and the folder must exist, since opening a
    // stream creates only the file.
    WriteLines({{std::string(key), std::string(value)}}, fmt::format("Assets/Resources/Texts/{}.csv", fileName),
               std::ios::app);
}

void CSVReader::DebugOutputGrid(const Grid& grid) {
    for (std::size_t row = 0; !grid.empty() && row + 1 < grid.front().size(); ++row) {
        if (grid.front()[row].value_or("").empty()) continue;
        std::string line;
        for (std::size_t column = 0; column + 1 < grid.size(); ++column) line += grid[column][row].value_or("") + ", ";
        CustomDebug::Log(line);
    }
}

}  // namespace Inkvale
