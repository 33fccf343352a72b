#include "core/content/ScreenKeys.h"

#include <algorithm>
#include <stdexcept>

#include "core/utils/NamedRows.h"

namespace Inkvale {

namespace {

// Not class-wide: registered once per process, and tests that boot the game again keep what they registered.
// Ordered by key, which is given once to a name and kept when it registers again.
NamedRows<ScreenKeys::Row>& Registered() {
    static NamedRows<ScreenKeys::Row> rows;
    return rows;
}

}  // namespace

ScreenType ScreenKeys::Add(std::string_view name, std::string templatePath) {
    if (name.empty()) throw std::invalid_argument("a screen key needs a name");
    if (templatePath.empty()) throw std::invalid_argument(fmt::format("the screen {} has no template", name));
    const auto& members = DescribeEnum(ScreenType{}).Members();
    if (std::ranges::find(members, name, &EnumInfo::Member::name) != members.end())
        throw std::invalid_argument(fmt::format("the screen {} is a member of ScreenType already", name));
    const std::vector<Row> rows = Rows();
    const auto same = std::ranges::find(rows, name, &Row::name);
    const ScreenType type =
        same != rows.end() ? same->type : static_cast<ScreenType>(First + static_cast<int>(rows.size()));
    Registered().Add(std::string(name), static_cast<int>(type), {std::string(name), type, std::move(templatePath)});
    return type;
}

std::vector<ScreenKeys::Row> ScreenKeys::Rows() {
    return Registered().All();
}

std::string ScreenKeys::Name(ScreenType type) {
    const std::vector<Row> rows = Rows();
    if (const auto row = std::ranges::find(rows, type, &Row::type); row != rows.end()) return row->name;
    return EnumName(type);
}

std::optional<ScreenType> ScreenKeys::Parse(std::string_view name) {
    const std::vector<Row> rows = Rows();
    if (const auto row = std::ranges::find(rows, name, &Row::name); row != rows.end()) return row->type;
    return ParseEnum<ScreenType>(name);
}

}  // namespace Inkvale
