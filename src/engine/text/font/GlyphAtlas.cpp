/*
 * Packs glyph pictures into a square texture in shelves, from left to right, and remembers where
 * each went. Find draws a glyph on its first request and answers from the map afterwards. A null
 * result leaves it to the caller to go on with StartNew.
 */
#include "engine/text/font/GlyphAtlas.h"

#include "engine/base/ClassWide.h"
#include "engine/text/font/FontFace.h"

namespace Inkvale {
namespace {

/// Holds about 600 glyphs.
constexpr int Side = 2048;

struct CurrentAtlas {
    std::shared_ptr<GlyphAtlas> atlas = std::make_shared<GlyphAtlas>();
};

}  // namespace

const float GlyphAtlas::UvPerEm = static_cast<float>(DistanceField::PixelsPerEm) / Side;

std::shared_ptr<GlyphAtlas> GlyphAtlas::Current() {
    return ClassWide<CurrentAtlas>().atlas;
}

std::shared_ptr<GlyphAtlas> GlyphAtlas::StartNew() {
    return ClassWide<CurrentAtlas>().atlas = std::make_shared<GlyphAtlas>();
}

GlyphAtlas::GlyphAtlas() : texture(Side, Side, TextureFormat::Distance) {}

const GlyphAtlas::Entry* GlyphAtlas::Find(const FontFace& face, uint32_t glyph) {
    if (const auto known = entries.find({&face, glyph}); known != entries.end()) return &known->second;

    const DistanceField field = face.Draw(glyph);
    // Starts a new shelf above the tallest glyph of the last: at x 2000 with a shelf 90 high, a
    // field 60 wide moves to (0, 90).
    if (next.x + field.size.x > Side) next = {0, next.y + std::exchange(shelfHeight, 0)};
    if (next.y + field.size.y > Side) return nullptr;
    // Blank glyphs write nothing but still get an entry, so they are not drawn again.
    if (!field.values.empty()) texture.Write(next.x, next.y, field.size.x, field.size.y, field.values);

    constexpr float PixelsPerEm = DistanceField::PixelsPerEm;
    const Rect box =
        Rect::FromMinMax(Vector2(field.origin) / PixelsPerEm, Vector2(field.origin + field.size) / PixelsPerEm);
    const Entry& entry = entries[{&face, glyph}] = {box, Vector2(next) / static_cast<float>(Side)};
    next.x += field.size.x;
    shelfHeight = std::max(shelfHeight, field.size.y);
    return &entry;
}

}  // namespace Inkvale
