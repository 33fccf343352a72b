#pragma once

#include <map>

#include "engine/base/FieldReader.h"
#include "engine/base/OrderedMap.h"
#include "engine/skeleton/data/Skin.h"

namespace Inkvale {

class SkeletonData;

/// Builds skins from the rows of a rig file, once its bones and slots are read.
class SkinReader {
public:
    /// A colour is "#rrggbb" or the name of another colour.
    using PaletteRow = OrderedMap<std::string, std::string>;

    struct Tables {
        std::string spriteFolder;
        PaletteRow palette;
        Json kits;
        Json variants;
    };

    SkinReader(const SkeletonData& rig, Tables tables, FieldReader& reader);

    SkinPointer ReadDefault(const Json& parts);
    /// One skin, or one for each of the row's variants.
    std::vector<SkinPointer> Read(const std::string& name, const Json& row);

private:
    SkinPointer ReadOne(std::string name, const Json& row);
    std::shared_ptr<const Palette> ReadPalette(const PaletteRow& changes) const;
    void ReadParts(Skin& skin, const Json& parts, const std::shared_ptr<const Palette>& palette);
    const Attachment& Picture(const std::string& part);

    const SkeletonData& rig;
    Tables tables;
    FieldReader& reader;
    std::map<std::string, Attachment> pictures;
};

}  // namespace Inkvale
