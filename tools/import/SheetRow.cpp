/*
 * Splits a tab's text into rows that remember their line numbers, and gives checked access to
 * their cells. Failures go through Fail, which puts the line number in front of the reason.
 */
#include "import/SheetRow.h"

#include "core/import/CSVParseUtility.h"
#include "foundation/text/StringExtension.h"

namespace Inkvale {

std::vector<SheetRow> SheetRow::ParseTab(std::string_view text, std::size_t headerLines) {
    std::vector<SheetRow> rows;
    SheetRow row;
    for (std::string_view line : StringExtension::Split(text, "\n")) {
        if (++row.lineNumber <= headerLines) continue;
        // Done before the test for emptiness, so a blank line that ends in "\r\n" ends the tab
        // too.
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty()) break;
        row.cells = CSVParseUtility::ParseRowsToArray(line);
        rows.push_back(row);
    }
    return rows;
}

const std::string& SheetRow::Cell(std::size_t index) const {
    if (index >= cells.size()) Fail(fmt::format("cell {} is missing", index));
    return cells[index];
}

// The name must match exactly. A missing cell throws rather than answering false.
bool SheetRow::IsMember(std::size_t index, const EnumInfo& info) const {
    return std::ranges::count(info.Members(), Cell(index), &EnumInfo::Member::name) > 0;
}

void SheetRow::Fail(std::string_view reason) const {
    throw std::runtime_error(fmt::format("line {}: {}", lineNumber, reason));
}

}  // namespace Inkvale
