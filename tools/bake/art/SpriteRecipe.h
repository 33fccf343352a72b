#pragma once

#include <array>
#include <optional>

#include <glm/glm.hpp>

#include "bake/BakeKey.h"
#include "bake/art/ArtLibrary.h"

namespace Inkvale {

/// Everything needed to bake one sprite. Lengths and places are in SVG units, y down.
struct SpriteRecipe {
    /// Nothing for a drawing that only serves as a part of others. Refuses unknown and malformed settings.
    static std::optional<SpriteRecipe> Read(const ArtLibrary& library, const std::string& path, const Drawing& drawing);

    /// Tiles must repeat and backgrounds are large, so neither shares a texture.
    bool HasOwnTexture() const { return isTiled || isOpaque; }
    BakeError Error(std::string_view reason) const { return drawing->file->Error(*drawing->element, reason); }

    std::string path;
    const Drawing* drawing = nullptr;
    std::string atlas;
    std::string svg;
    BakeKey key{"sprite 1"};

    /// x, y, width, height; the drawn bounds when absent.
    std::optional<glm::vec4> box;
    std::optional<glm::vec2> pivot;
    /// Left, top, right, bottom.
    std::optional<glm::vec4> slice;
    /// SVG units to a game unit.
    float units = 1;
    /// Texels to an SVG unit.
    float density = 1;
    float outlineWidth = 0;
    glm::vec3 outlineColor{0};
    bool isTiled = false;
    bool isOpaque = false;
    bool isGrey = false;
    /// Asks its atlas for pages twice as tall as they are wide, so that what is drawn together stays on one texture.
    bool hasTallPages = false;
};

}  // namespace Inkvale
