#include "bake/art/Bitmap.h"

#include <stb_image_write.h>

namespace Inkvale {

Bitmap Bitmap::Crop(glm::ivec2 from, glm::ivec2 to) const {
    Bitmap part(to - from);
    for (int y = std::max(from.y, 0); y < std::min(to.y, size.y); ++y) {
        for (int x = std::max(from.x, 0); x < std::min(to.x, size.x); ++x) part.At(x - from.x, y - from.y) = At(x, y);
    }
    return part;
}

void Bitmap::Paste(const Bitmap& source, glm::ivec2 at, int bleed) {
    for (int y = -bleed; y < source.size.y + bleed; ++y) {
        const Texel* from = &source.At(0, std::clamp(y, 0, source.size.y - 1));
        Texel* to = &At(at.x, at.y + y);
        std::fill_n(to - bleed, bleed, from[0]);
        std::copy_n(from, source.size.x, to);
        std::fill_n(to + source.size.x, bleed, from[source.size.x - 1]);
    }
}

std::pair<glm::ivec2, glm::ivec2> Bitmap::DrawnBounds() const {
    glm::ivec2 from = size, to(0);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (At(x, y).a == 0) continue;
            from = {std::min(from.x, x), std::min(from.y, y)};
            to = {std::max(to.x, x + 1), y + 1};
        }
    }
    return {from, to};
}

void Bitmap::AddOutline(float width, glm::vec3 color) {
    const auto isSolid = [&](int x, int y) { return x >= 0 && y >= 0 && x < size.x && y < size.y && At(x, y).a > 127; };
    std::vector<float> cover(texels.size());
    const int reach = int(width) + 2;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (!isSolid(x, y)) continue;
            cover[y * size.x + x] = 1;
            if (isSolid(x - 1, y) && isSolid(x + 1, y) && isSolid(x, y - 1) && isSolid(x, y + 1)) continue;
            // How much of an edge texel is covered tells where in it the edge runs.
            const float radius = width + At(x, y).a / 255.f;
            for (int v = std::max(y - reach, 0); v <= std::min(y + reach, size.y - 1); ++v) {
                for (int u = std::max(x - reach, 0); u <= std::min(x + reach, size.x - 1); ++u) {
                    float& most = cover[v * size.x + u];
                    most = std::max(most, std::min(radius - std::hypot(float(u - x), float(v - y)), 1.f));
                }
            }
        }
    }
    for (size_t i = 0; i < texels.size(); ++i) {
        const glm::vec4 over = texels[i];
        texels[i] = glm::round(over + glm::vec4(color, 255) * cover[i] * (1 - over.a / 255));
    }
}

void Bitmap::Desaturate() {
    for (Texel& texel : texels)
        texel.r = texel.g = texel.b = uint8_t((texel.r * 77 + texel.g * 150 + texel.b * 29) >> 8);
}

std::string Bitmap::EncodePng() const {
    std::string png;
    const auto append = [](void* target, void* bytes, int count) {
        static_cast<std::string*>(target)->append(static_cast<char*>(bytes), count);
    };
    if (!stbi_write_png_to_func(append, &png, size.x, size.y, 4, texels.data(), 0)) throw std::bad_alloc();
    return png;
}

}  // namespace Inkvale
