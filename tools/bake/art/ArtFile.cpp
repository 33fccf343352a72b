#include "bake/art/ArtFile.h"

namespace Inkvale {

ArtFile::ArtFile(std::string sourcePath, SvgElement rootElement, const ArtFile* folder)
    : source(std::move(sourcePath)),
      path(std::filesystem::path(source).lexically_relative("art").replace_extension().generic_string()),
      root(std::move(rootElement)),
      defaults(root.attributes),
      folder(folder) {
    if (folder) defaults.insert(folder->defaults.begin(), folder->defaults.end());
    Index(root);
}

void ArtFile::Index(const SvgElement& element) {
    const std::string_view id = element.Attribute("id");
    auto& index = element.name == "palette" ? palettes : elements;
    if (!id.empty() && element.name != "variant" && !index.emplace(id, &element).second) {
        throw Error(element, fmt::format("the id \"{}\" is used twice", id));
    }
    if (element.name == "style") ReadStyles(element);
    for (const SvgElement& child : element.children) Index(child);
}

void ArtFile::ReadStyles(const SvgElement& element) {
    std::string_view rules = element.text;
    for (size_t open = rules.find('{'); open != rules.npos; open = rules.find('{')) {
        const size_t close = rules.find('}', open);
        if (close == rules.npos) throw Error(element, "a style rule is not closed");
        for (const std::string& selector : SplitWords(rules.substr(0, open))) {
            if (!selector.starts_with('.')) throw Error(element, "only rules of the form .name { } are supported");
            styles[selector.substr(1)].append(rules.substr(open + 1, close - open - 1)).append(";");
        }
        rules.remove_prefix(close + 1);
    }
}

std::pair<const ArtFile*, const SvgElement*> ArtFile::Find(std::string_view id) const {
    if (const auto found = elements.find(id); found != elements.end()) return {this, found->second};
    if (folder) return folder->Find(id);
    return {};
}

const SvgElement* ArtFile::FindPalette(std::string_view id) const {
    if (const auto found = palettes.find(id); found != palettes.end()) return found->second;
    return folder ? folder->FindPalette(id) : nullptr;
}

std::string_view ArtFile::Style(std::string_view className) const {
    if (const auto found = styles.find(className); found != styles.end()) return found->second;
    return folder ? folder->Style(className) : std::string_view();
}

BakeError ArtFile::Error(const SvgElement& element, std::string_view reason) const {
    return BakeError(source, fmt::format("line {}", element.line), reason);
}

}  // namespace Inkvale
