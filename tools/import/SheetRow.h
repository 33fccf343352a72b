#pragma once

#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Json.h"

namespace Inkvale {

/// One data line of a tab. A cell that is missing, or not what is asked for, throws with the line's number.
class SheetRow {
public:
    /// The lines after the header, up to the first empty one.
    static std::vector<SheetRow> ParseTab(std::string_view text, std::size_t headerLines);

    const std::string& Cell(std::size_t index) const;
    bool IsMember(std::size_t index, const EnumInfo& info) const;
    /// The cell, which must name a member of T.
    template <class T>
    const std::string& Member(std::size_t index) const {
        const EnumInfo& info = DescribeEnum(T{});
        if (!IsMember(index, info)) Fail(fmt::format("\"{}\" is no member of {}", Cell(index), info.Name()));
        return Cell(index);
    }
    [[noreturn]] void Fail(std::string_view reason) const;

private:
    std::size_t lineNumber = 0;
    std::vector<std::string> cells;
};

}  // namespace Inkvale
