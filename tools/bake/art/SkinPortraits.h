#pragma once

#include "bake/art/ArtLibrary.h"
#include "engine/base/Json.h"

namespace Inkvale {

/// A `<portraits>` table: one pose, whose `<slot>` elements are filled from each skin of a rig file in turn, so that a
/// skin's icon follows from its row.
class SkinPortraits {
public:
    SkinPortraits(BakeContext& context, const ArtLibrary& library, const Drawing& table);

    /// A group for each skin, with the skin's name as its id.
    std::vector<SvgElement> Draw() const;

private:
    Json Dress(const Json& row) const;
    SvgElement Fill(SvgElement element, const Json& skin) const;
    std::string Layers(std::string_view slot, const Json& skin) const;

    const ArtLibrary& library;
    const Drawing& table;
    Json rig;
    Json skins;
};

}  // namespace Inkvale
