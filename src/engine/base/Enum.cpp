#include "engine/base/Enum.h"

#include <charconv>

namespace Inkvale {
namespace {

std::string_view Trim(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

int ParseValue(std::string_view text) {
    const auto literal = [](std::string_view part) { return std::stoi(std::string(part), nullptr, 0); };
    const std::size_t shift = text.find("<<");
    return shift == std::string_view::npos ? literal(text)
                                           : literal(text.substr(0, shift)) << literal(text.substr(shift + 2));
}

}  // namespace

EnumInfo::EnumInfo(std::string_view name, std::string_view declaration) : name(name) {
    int value = -1;
    while (!Trim(declaration).empty()) {
        const std::string_view entry = declaration.substr(0, declaration.find(','));
        declaration.remove_prefix(std::min(entry.size() + 1, declaration.size()));
        const std::size_t equals = entry.find('=');
        value = equals == std::string_view::npos ? value + 1 : ParseValue(entry.substr(equals + 1));
        members.push_back({Trim(entry.substr(0, equals)), value});
    }
}

bool EnumInfo::IsDefined(int value) const {
    return std::ranges::find(members, value, &Member::value) != members.end();
}

std::string EnumInfo::ToString(int value) const {
    const auto member = std::ranges::find(members, value, &Member::value);
    return member != members.end() ? std::string(member->name) : std::to_string(value);
}

std::optional<int> EnumInfo::Parse(std::string_view text) const {
    if (const auto member = std::ranges::find(members, text, &Member::name); member != members.end()) {
        return member->value;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace Inkvale
