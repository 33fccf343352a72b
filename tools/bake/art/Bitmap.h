#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace Inkvale {

/// Premultiplied RGBA texels, top row first.
struct Bitmap {
    using Texel = glm::u8vec4;

    explicit Bitmap(glm::ivec2 size = {}) : size(size), texels(size_t(size.x) * size.y, Texel(0)) {}

    Texel& At(int x, int y) { return texels[size_t(y) * size.x + x]; }
    const Texel& At(int x, int y) const { return texels[size_t(y) * size.x + x]; }

    /// What lies outside this bitmap is transparent.
    Bitmap Crop(glm::ivec2 from, glm::ivec2 to) const;
    /// Repeats the source's edge texels for `bleed` texels around it, so that filtering never reads a neighbour.
    void Paste(const Bitmap& source, glm::ivec2 at, int bleed);
    /// The corners of what is not transparent; the first is beyond the second when nothing is.
    std::pair<glm::ivec2, glm::ivec2> DrawnBounds() const;
    void AddOutline(float width, glm::vec3 color);
    void Desaturate();
    std::string EncodePng() const;

    glm::ivec2 size;
    std::vector<Texel> texels;
};

}  // namespace Inkvale
