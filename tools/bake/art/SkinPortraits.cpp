/*
 * Draws one group for each skin by filling the slots of a table's pose. The constructor gathers
 * the rig, Dress combines it with a skin's row into parts and a palette, and Fill turns each slot
 * into a part element whose layers come from Layers. The library and the table are held by
 * reference and must outlive this object.
 */
#include "bake/art/SkinPortraits.h"

#include "bake/BakeContext.h"
#include "engine/assets/Document.h"
#include "engine/skeleton/data/RigRows.h"

namespace Inkvale {
namespace {

/// A colour of a palette may name another.
std::string ColorOf(const Json& palette, std::string name) {
    // The palette's size bounds the hops, so colours that name each other in a circle still end.
    for (size_t hops = 0; hops < palette.AsObject().size() && palette.Find(name); ++hops) {
        name = palette.At(name).AsString();
    }
    return name;
}

}  // namespace

SkinPortraits::SkinPortraits(BakeContext& context, const ArtLibrary& library, const Drawing& table)
    : library(library), table(table) {
    const auto read = [&](const std::string& path) { return Json::Parse(context.Read(path + ".json")); };
    for (const std::string& path : SplitWords(table.Attribute("rig"))) Document::Merge(rig, read(path));
    const Json wardrobe = read(table.Attribute("skins"));
    // Taken from the wardrobe alone, so skins that a rig file may hold get no portrait.
    skins = wardrobe.At("skins");
    Document::Merge(rig, wardrobe);
}

std::vector<SvgElement> SkinPortraits::Draw() const {
    std::vector<SvgElement> portraits;
    for (const auto& [name, row] : skins.AsObject()) {
        // Fill works on a copy, so the pose still has its slots for the next skin.
        SvgElement& portrait = portraits.emplace_back(Fill(*table.element, Dress(row)));
        portrait.name = "g";
        portrait.attributes = {{"id", name}};
    }
    return portraits;
}

Json SkinPortraits::Dress(const Json& row) const {
    const Json* kits = &rig.At("kits");
    const Json own = RigRows::Compose(row, {kits});
    // Merged in order: the rig's parts and palette, then the variant if the row names a group,
    // then the row itself.
    Json skin = Json::MakeObject({{"parts", rig.At("parts")}, {"palette", rig.At("palette")}});
    if (const Json* group = own.Find("variants")) {
        const Json& variant = rig.At("variants").At(group->AsString()).At(table.Attribute("variant"));
        Document::Merge(skin, RigRows::Compose(variant, {kits}));
    }
    Document::Merge(skin, own);
    return skin;
}

SvgElement SkinPortraits::Fill(SvgElement element, const Json& skin) const {
    for (SvgElement& child : element.children) child = Fill(std::move(child), skin);
    if (element.name == "slot") {
        element.name = "part";
        element.attributes["from"] = Layers(element.Attribute("name"), skin);
        element.attributes.erase("name");
    }
    return element;
}

std::string SkinPortraits::Layers(std::string_view slot, const Json& skin) const {
    const Json* shown = rig.At("slots").At(slot).Find("show");
    const Json* part = skin.At("parts").Find(slot);
    // A part may be an object with several drawings; the slot's "show" picks one, or else the
    // slot's own name.
    if (part && part->IsObject()) part = part->Find(shown ? shown->AsString() : slot);
    if (!part || part->AsString() == RigRows::Nothing) return "";

    const std::string& name = part->AsString();
    // A leading slash means a path from the library's root: "/hats/cap" is hats/cap, while "cap"
    // lies under the rig's sprites folder.
    const std::string path = name.starts_with('/') ? name.substr(1) : rig.At("sprites").AsString() + "/" + name;
    const Json& palette = skin.At("palette");
    std::string layers;
    for (const Json::Member& color : palette.AsObject()) {
        const std::string flat = path + "-" + color.name;
        // Tints a white drawing for each palette colour that has one, such as
        // "hero/cap-cloth[#fff:#c33]". The plain drawing comes last and so lies on top.
        if (library.Drawings().contains(flat))
            layers += fmt::format("{}[#fff:{}] ", flat, ColorOf(palette, color.name));
    }
    return layers + path;
}

}  // namespace Inkvale
