#include "bake/art/ArtLibrary.h"

#include "bake/BakeContext.h"
#include "bake/art/SkinPortraits.h"
#include "bake/art/TintLayers.h"

namespace Inkvale {
namespace {

constexpr std::string_view FolderFile = "_folder.svg";

bool IsSprite(const SvgElement& element) {
    return element.name == "g" && !element.Attribute("id").empty();
}

bool IsTable(const SvgElement& element) {
    return element.name == "variant" || element.name == "variants";
}

bool IsDefinition(const SvgElement& element) {
    static const std::set<std::string_view> names = {"defs", "style",          "palette",        "title",
                                                     "desc", "linearGradient", "radialGradient", "clipPath",
                                                     "mask", "pattern",        "filter",         "symbol"};
    return names.contains(element.name);
}

/// Splits "hood[red:blue]" into the name and what follows it.
std::pair<std::string, std::string> SplitLayer(const std::string& layer) {
    const size_t bracket = std::min(layer.find('['), layer.size());
    return {layer.substr(0, bracket), layer.substr(bracket)};
}

}  // namespace

std::string Drawing::Attribute(std::string_view key) const {
    const auto found = attributes.find(key);
    return found == attributes.end() ? "" : found->second;
}

ArtLibrary::ArtLibrary(BakeContext& context) {
    std::vector<std::string> sources = context.Sources("art", ".svg");
    std::ranges::stable_sort(sources, {}, [](const std::string& source) {
        return source.ends_with(FolderFile) ? source.size() : std::string::npos;
    });

    std::map<std::filesystem::path, const ArtFile*> folders;
    for (const std::string& source : sources) {
        context.Attempt([&] {
            const std::filesystem::path home = std::filesystem::path(source).parent_path();
            std::filesystem::path above = home;
            while (!above.empty() && !folders[above]) above = above.parent_path();
            const ArtFile& file = files.emplace_back(
                source, SplitTintLayers(SvgElement::Parse(source, context.Read(source))), folders[above]);
            if (source.ends_with(FolderFile)) {
                folders[home] = &file;
            } else {
                Collect(file);
            }
        });
    }
    for (const Drawing& table : portraitTables) context.Attempt([&] { ExpandPortraits(context, table); });
    for (const Drawing& row : sheetVariants) context.Attempt([&] { ExpandSheetVariant(row); });
}

void ArtLibrary::Collect(const ArtFile& file) {
    const std::vector<SvgElement>& children = file.root.children;
    const bool isSheet = std::ranges::any_of(children, IsSprite);
    bool hasLooseShapes = false;
    for (const SvgElement& child : children) {
        if (IsSprite(child)) {
            Add(fmt::format("{}/{}", file.path, child.Attribute("id")), {&file, &child, child.attributes});
        } else if (IsTable(child)) {
            CollectVariants(file, child, {});
        } else if (child.name == "portraits") {
            portraitTables.push_back({&file, &child, child.attributes});
        } else if (!IsDefinition(child)) {
            if (isSheet) throw file.Error(child, "this shape belongs to none of the sheet's sprites");
            hasLooseShapes = true;
        }
    }
    if (hasLooseShapes) Add(file.path, {&file, &file.root, {}});
}

void ArtLibrary::CollectVariants(const ArtFile& file, const SvgElement& element, SvgElement::Attributes shared) {
    if (!IsTable(element)) throw file.Error(element, "a table holds only <variant> rows and further tables");
    for (const auto& [key, value] : element.attributes) {
        if (key != "id" && key != "from" && key != "over" && key != "swap" && key != "transform" &&
            !key.starts_with("data-")) {
            throw file.Error(element, fmt::format("unknown attribute \"{}\"", key));
        }
        shared[key] = value;
    }
    for (const SvgElement& row : element.children) CollectVariants(file, row, shared);
    if (element.name != "variant") return;

    Drawing row{&file, &element, std::move(shared)};
    if (row.Attribute("id").empty() || SplitWords(row.Attribute("from")).empty()) {
        throw file.Error(element, "a variant needs \"id\" and \"from\"");
    }
    row.attributes["from"] += " " + row.Attribute("over");
    if (row.Attribute("from").find('*') != std::string::npos) {
        sheetVariants.push_back(row);
    } else {
        Add(file.path + "/" + row.Attribute("id"), row);
    }
}

void ArtLibrary::ExpandSheetVariant(const Drawing& row) {
    std::map<std::string, std::string> layersByName;
    for (const std::string& layer : SplitWords(row.Attribute("from"))) {
        const auto [pattern, swap] = SplitLayer(layer);
        if (!pattern.ends_with('*')) throw row.file->Error(*row.element, "every layer of this row must end in *");
        const std::string prefix = pattern == "*" ? row.file->path + "/" : pattern.substr(0, pattern.size() - 1);
        bool isMatched = false;
        for (auto match = drawings.lower_bound(prefix); match != drawings.end() && match->first.starts_with(prefix);
             ++match) {
            const std::string name = match->first.substr(prefix.size());
            if (name.find('/') != std::string::npos) continue;
            layersByName[name] += match->first + swap + " ";
            isMatched = true;
        }
        if (!isMatched) throw row.file->Error(*row.element, fmt::format("no sprite matches \"{}\"", pattern));
    }
    for (const auto& [name, layers] : layersByName) {
        Drawing variant = row;
        variant.attributes["from"] = layers;
        Add(fmt::format("{}/{}/{}", row.file->path, row.Attribute("id"), name), variant);
    }
}

void ArtLibrary::ExpandPortraits(BakeContext& context, const Drawing& table) {
    std::vector<SvgElement> drawn;
    try {
        drawn = SkinPortraits(context, *this, table).Draw();
    } catch (const std::exception& error) {
        throw table.file->Error(*table.element, error.what());
    }
    for (SvgElement& each : drawn) {
        const SvgElement& portrait = portraits.emplace_back(std::move(each));
        Add(fmt::format("{}/{}", table.file->path, portrait.Attribute("id")), {table.file, &portrait, {}});
    }
}

void ArtLibrary::Add(const std::string& path, Drawing drawing) {
    if (SplitWords(path).size() != 1) throw drawing.file->Error(*drawing.element, "a sprite's path has no blanks");
    if (!drawings.emplace(path, drawing).second) {
        throw drawing.file->Error(*drawing.element, fmt::format("there already is a sprite \"{}\"", path));
    }
}

Drawing ArtLibrary::Resolve(const std::string& name, const ArtFile& file, const SvgElement& user) const {
    if (const auto found = drawings.find(file.path + "/" + name); found != drawings.end()) return found->second;
    if (const auto [home, element] = file.Find(name); element) return {home, element, element->attributes};
    if (const auto found = drawings.find(name); found != drawings.end()) return found->second;
    throw file.Error(user, fmt::format("there is no part or sprite \"{}\"", name));
}

SvgElement::Attributes ArtLibrary::Settings(const Drawing& drawing, int depth) const {
    if (depth > MaxDepth) throw drawing.file->Error(*drawing.element, "this variant is made from itself");
    SvgElement::Attributes settings = drawing.attributes;
    if (drawing.IsVariant()) {
        const std::string base = SplitLayer(SplitWords(drawing.Attribute("from")).front()).first;
        SvgElement::Attributes inherited = Settings(Resolve(base, *drawing.file, *drawing.element), depth + 1);
        // Where a sprite is kept, and whether at all, goes by the file that it stands in.
        inherited.erase("data-atlas");
        inherited.erase("data-part");
        settings.merge(inherited);
    }
    settings.insert(drawing.file->defaults.begin(), drawing.file->defaults.end());
    std::erase_if(settings,
                  [](const auto& entry) { return !entry.first.starts_with("data-") && entry.first != "viewBox"; });
    return settings;
}

}  // namespace Inkvale
