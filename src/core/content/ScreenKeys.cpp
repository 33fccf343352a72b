#include "core/content/ScreenKeys.h"

#include <algorithm>
#include <stdexcept>

namespace Inkvale {

namespace {

// Not class-wide: registered once per process, and tests that boot the game again keep what they registered.
std::vector<ScreenKeys::Row>& Registered() {
    static std::vector<ScreenKeys::Row> rows;
    return rows;
}

}  // namespace

ScreenType ScreenKeys::Add(std::string_view name, std::string templatePath) {
    if (name.empty()) throw std::invalid_argument("a screen key needs a name");
    if (templatePath.empty()) throw std::invalid_argument(fmt::format("the screen {} has no template", name));
    const auto& members = DescribeEnum(ScreenType{}).Members();
    if (std::ranges::find(members, name, &EnumInfo::Member::name) != members.end())
        throw std::invalid_argument(fmt::format("the screen {} is a member of ScreenType already", name));
    auto& rows = Registered();
    if (const auto same = std::ranges::find(rows, name, &Row::name); same != rows.end()) {
        same->templatePath = std::move(templatePath);
        return same->type;
    }
    const auto type = static_cast<ScreenType>(First + static_cast<int>(rows.size()));
    rows.push_back({std::string(name), type, std::move(templatePath)});
    return type;
}

const std::vector<ScreenKeys::Row>& ScreenKeys::Rows() {
    return Registered();
}

std::string ScreenKeys::Name(ScreenType type) {
    const auto& rows = Registered();
    if (const auto row = std::ranges::find(rows, type, &Row::type); row != rows.end()) return row->name;
    return EnumName(type);
}

std::optional<ScreenType> ScreenKeys::Parse(std::string_view name) {
    const auto& rows = Registered();
    if (const auto row = std::ranges::find(rows, name, &Row::name); row != rows.end()) return row->type;
    return ParseEnum<ScreenType>(name);
}

}  // namespace Inkvale
