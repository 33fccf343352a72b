#include "drive/Pressable.h"

namespace Inkvale {
namespace {

bool EndsWithNames(std::string_view path, std::string_view names) {
    return path == names || path.ends_with(fmt::format("/{}", names));
}

std::string ShortestName(const std::string& path, const std::vector<Pressable>& all) {
    for (std::size_t slash = path.rfind('/'); slash != std::string::npos && slash > 0;
         slash = path.rfind('/', slash - 1)) {
        const std::string name = path.substr(slash + 1);
        const auto isMistakable = [&](const Pressable& other) {
            return other.path != path && EndsWithNames(other.path, name);
        };
        if (std::ranges::none_of(all, isMistakable)) return name;
    }
    return path;
}

}  // namespace

std::vector<Pressable> Pressable::FindAll() {
    std::vector<Pressable> all;
    for (Pressable& pressable : all) pressable.name = ShortestName(pressable.path, all);
    return all;
}

std::optional<Pressable> Pressable::Find(std::string_view name) {
    for (Pressable& pressable : FindAll()) {
        if (EndsWithNames(pressable.path, name)) return std::move(pressable);
    }
    return std::nullopt;
}

}  // namespace Inkvale
