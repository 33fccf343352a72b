/*
 * Builds skins by laying rows over kits and variants, resolving colours and turning part names
 * into attachments. The default skin and the named ones share one path through ReadParts, which
 * asks Picture for the sprites and caches them by part name. Palettes and the flats of a picture
 * are tied together by position: both follow the order of the rig's palette table.
 */
#include "engine/skeleton/data/SkinReader.h"

#include "engine/assets/Document.h"
#include "engine/base/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/data/RigRows.h"
#include "engine/skeleton/data/SkeletonData.h"

namespace Inkvale {
namespace {

/// Cut corners let a fallen limb roll off an edge, and flat sides let it come to rest.
std::vector<Vector2> CutCorners(Vector2 center, Vector2 size) {
    // For a size of 8 by 4, outer is (4, 2), the cut is a quarter of the shorter side, 1, and
    // inner is (3, 1). The eight points then run around the outline from (4, 1) by way of (3, 2)
    // to (4, -1).
    const Vector2 outer = size / 2.0f;
    const Vector2 inner = outer - std::min(size.x, size.y) / 4;
    std::vector<Vector2> points = {{outer.x, inner.y},  {inner.x, outer.y},   {-inner.x, outer.y},
                                   {-outer.x, inner.y}, {-outer.x, -inner.y}, {-inner.x, -outer.y},
                                   {inner.x, -outer.y}, {outer.x, -inner.y}};
    for (Vector2& point : points) point += center;
    return points;
}

}  // namespace

// The rig and the reader are held by reference and must outlive this object, while the tables
// become its own.
SkinReader::SkinReader(const SkeletonData& rig, Tables tables, FieldReader& reader)
    : rig(rig), tables(std::move(tables)), reader(reader) {}

SkinPointer SkinReader::ReadDefault(const Json& parts) {
    const auto skin = std::make_shared<Skin>("default", ReadPalette({}));
    // With no palette of their own, these parts can take their colours from the skin worn over
    // them.
    ReadParts(*skin, parts, nullptr);
    return skin;
}

std::vector<SkinPointer> SkinReader::Read(const std::string& name, const Json& row) {
    Json common = RigRows::Compose(row, {&tables.kits});
    const Json group = common.Take("variants");
    if (group.IsNull()) return {ReadOne(name, common)};

    std::vector<SkinPointer> skins;
    // A row "guard" whose group has the variants "red" and "blue" gives the skins "guard_red" and
    // "guard_blue".
    for (const auto& [suffix, changes] : tables.variants.At(group.AsString()).AsObject()) {
        // The row has the last word, so that an outfit can move or hide what the variant adds.
        Json variant = RigRows::Compose(changes, {&tables.kits});
        Document::Merge(variant, common);
        skins.push_back(ReadOne(fmt::format("{}_{}", name, suffix), variant));
    }
    return skins;
}

SkinPointer SkinReader::ReadOne(std::string name, const Json& row) {
    PaletteRow colors;
    Json parts;
    OrderedMap<std::string, Vector4> boxes;
    reader.ReadRecord(row, [&](FieldVisitor& visit) {
        visit("palette", colors);
        visit("parts", parts);
        visit("boxes", boxes);
    });

    const std::shared_ptr<const Palette> palette = ReadPalette(colors);
    const auto skin = std::make_shared<Skin>(std::move(name), palette);
    ReadParts(*skin, parts, palette);
    for (const auto& [bone, box] : boxes) {
        // A box is its centre in x and y and its size in z and w.
        if (box.z <= 0 || box.w <= 0) throw ContentError(fmt::format("the box of \"{}\" has no size", bone));
        skin->AddBoundingBox({rig.RequireBone(bone), CutCorners({box.x, box.y}, {box.z, box.w})});
    }
    return skin;
}

std::shared_ptr<const Palette> SkinReader::ReadPalette(const PaletteRow& changes) const {
    PaletteRow row = tables.palette;
    for (const auto& [name, value] : changes) {
        // A skin may change colours but not add them. A new name would lengthen its palette and
        // break the match with the positions that Picture stores.
        if (!row.Contains(name)) throw ContentError(fmt::format("the rig's palette has no \"{}\"", name));
        row[name] = value;
    }

    const auto palette = std::make_shared<Palette>();
    for (const auto& [name, value] : row) {
        std::string resolved = value;
        // Names are followed after the changes are in, so if "trim" is "cloth" and a skin changes
        // "cloth", its trim changes too. The limit on hops ends a ring of names, which then
        // reaches the hex parser still as a name.
        for (std::size_t hops = 0; hops < row.size() && row.Contains(resolved); ++hops) resolved = row.At(resolved);
        const std::optional<Color> color = Color::FromHex(resolved);
        if (!color) throw ContentError(fmt::format("\"{}\" is no colour for \"{}\"", value, name));
        palette->push_back(*color);
    }
    return palette;
}

void SkinReader::ReadParts(Skin& skin, const Json& parts, const std::shared_ptr<const Palette>& palette) {
    RigRows::ForEach("parts", parts, reader, [&](const std::string& slotName, const Json& row) {
        const int slot = rig.RequireSlot(slotName);
        const auto attach = [&](const std::string& name, const Json& part) {
            // A copy of the cached picture, so that the name and palette set below stay with this
            // skin.
            const auto attachment = std::make_shared<Attachment>(Picture(part.AsString()));
            attachment->name = name;
            attachment->palette = palette;
            skin.SetAttachment(slot, attachment);
        };
        if (row.IsObject()) {
            for (const auto& [name, part] : row.AsObject()) attach(name, part);
        } else {
            const std::string& shown = rig.Slots()[slot].attachmentName;
            // A single part takes the name that the slot shows in its setup pose, so it appears
            // without further keys. A slot that starts out empty has no such name, and the part is
            // called after the slot.
            attach(shown.empty() ? slotName : shown, row);
        }
    });
}

const Attachment& SkinReader::Picture(const std::string& part) {
    // References into a map survive later insertions, so the result stays good as more pictures
    // are added. The mark for nothing gives a default attachment with no sprite looked up.
    const auto [entry, isNew] = pictures.try_emplace(part);
    Attachment& picture = entry->second;
    if (!isNew || part == RigRows::Nothing) return picture;

    std::string path = part;
    // With the folder "hero", the part "arm" is "hero/arm", while "/shared/arm" leaves the folder
    // out and is "shared/arm".
    if (part.starts_with('/')) {
        path.erase(0, 1);
    } else if (!tables.spriteFolder.empty()) {
        path = tables.spriteFolder + "/" + part;
    }
    picture.art = &Assets::Require<Sprite>(path);
    std::size_t colorIndex = 0;
    for (const auto& [name, value] : tables.palette) {
        // Asked first, since most parts have flats of few colours, and an absent sprite is sought anew each time.
        const std::string flatPath = std::string(path).append("-").append(name);
        if (Sprite::Exists(flatPath)) picture.flats.push_back({Assets::Find<Sprite>(flatPath), colorIndex});
        // Counts colours without a flat too, since the index is a position in the whole palette.
        ++colorIndex;
    }
    return picture;
}

}  // namespace Inkvale
