#include "engine/text/layout/TextMesh.h"

#include "engine/text/TextStyle.h"
#include "engine/text/font/Font.h"
#include "engine/text/font/GlyphAtlas.h"
#include "engine/text/layout/TextLayout.h"

namespace Inkvale {
namespace {

// In ems.
constexpr float Reach = static_cast<float>(DistanceField::Reach) / DistanceField::PixelsPerEm;
/// Room around an edge for its smoothing: half a pixel of the smallest text.
constexpr float EdgeMargin = 0.04f;
constexpr float BoldGrowth = 0.018f;
constexpr float ItalicSlant = 0.2f;

/// One glyph in its place, from which its layers are cut.
struct Stamp {
    const GlyphAtlas::Entry& entry;
    const RichText::Look& look;
    Vector2 origin;
    float size;

    /// Adds the glyph grown by so many ems. `colorAt` gets a height in ems.
    void Add(std::vector<MeshVertex>& vertices, float growth, Vector2 offset, auto colorAt) const {
        growth = std::min(growth + (look.isBold ? BoldGrowth : 0), Reach - EdgeMargin);
        // The field reaches farther than this layer does, and empty pixels cost as much as full ones.
        const float unused = Reach - EdgeMargin - growth;
        const Vector2 low = entry.box.Min() + unused;
        const Vector2 high = entry.box.Max() - unused;
        for (const Vector2& corner : {low, Vector2(high.x, low.y), high, Vector2(low.x, high.y)}) {
            const Vector2 slant(look.isItalic ? corner.y * ItalicSlant : 0, 0);
            vertices.push_back({origin + (corner + slant + offset) * size,
                                entry.uv + (corner - entry.box.Min()) * GlyphAtlas::UvPerEm, colorAt(corner.y),
                                0.5f - 0.5f * growth / Reach});
        }
    }
};

}  // namespace

void TextMesh::Build(const TextLayout& layout, const TextStyle& style, Vector2 center) {
    atlas = GlyphAtlas::Current();
    if (!Fill(layout, style)) {
        atlas = GlyphAtlas::StartNew();
        Fill(layout, style);
    }
    if (style.arcRadius != 0) Bend(style.arcRadius, center);
}

bool TextMesh::Fill(const TextLayout& layout, const TextStyle& style) {
    for (auto* layer : {&underlays, &outlines, &fills}) layer->clear();
    const float capHeight = style.font->MainFace().CapHeight();
    for (const auto& [glyph, pen] : layout.Glyphs()) {
        const GlyphAtlas::Entry* entry = atlas->Find(*glyph->face, glyph->index);
        if (!entry) return false;
        if (entry->box.width == 0) continue;

        const Stamp stamp{*entry, glyph->look, pen + glyph->offset * layout.FontSize(),
                          layout.FontSize() * glyph->look.scale};
        const Color top = glyph->look.color.value_or(style.fill);
        const Color bottom = glyph->look.color.value_or(style.fillBottom.value_or(top));
        const auto ink = [&](Color color) { return [=](float) { return color.WithAlpha(color.a * top.a); }; };
        if (style.underlayOffset != Vector2())
            stamp.Add(underlays, style.outlineWidth, style.underlayOffset, ink(style.underlayColor));
        if (style.outlineWidth > 0) stamp.Add(outlines, style.outlineWidth, {}, ink(style.outlineColor));
        stamp.Add(fills, 0, {}, [&](float height) { return Lerp(bottom, top, height / capHeight); });
    }
    return true;
}

void TextMesh::Bend(float radius, Vector2 center) {
    // Each glyph turns as a whole about its fill's middle, which keeps its shape and its layers together.
    const Vector2 hub = center - Vector2(0, radius);
    for (size_t quad = 0; quad < fills.size(); quad += 4) {
        const Vector2 along((fills[quad].position.x + fills[quad + 2].position.x) / 2 - center.x, 0);
        const float degrees = -along.x / radius * RadiansToDegrees;
        for (auto* layer : {&underlays, &outlines, &fills}) {
            for (size_t i = quad; i < quad + 4 && i < layer->size(); ++i) {
                Vector2& position = (*layer)[i].position;
                position = hub + Rotated(position - along - hub, degrees);
            }
        }
    }
}

void TextMesh::Draw(MeshBatch& batch, Color tint) const {
    if (fills.empty()) return;
    // The ink shows through a fading fill, so it fades sooner lest the letters turn muddy.
    const Color inkTint = Color::White().WithAlpha(tint.a * tint.a * tint.a);
    const Texture* texture = &atlas->GetTexture();
    if (!underlays.empty()) batch.AddQuads(texture, underlays, inkTint);
    if (!outlines.empty()) batch.AddQuads(texture, outlines, inkTint);
    batch.AddQuads(texture, fills, tint);
}

}  // namespace Inkvale
