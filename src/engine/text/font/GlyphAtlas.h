#pragma once

#include <map>
#include <memory>

#include "engine/base/Rect.h"
#include "engine/render/Texture.h"

namespace Inkvale {

class FontFace;

/// A texture of the glyphs drawn so far, of all fonts, filled on demand. When it is full a new one takes over, and the
/// old one lives as long as a text still uses it.
class GlyphAtlas {
public:
    struct Entry {
        /// In ems from the glyph's origin, with the field's whole reach. Of no size for a blank glyph.
        Rect box;
        /// The texture coordinates of the box's bottom left corner.
        Vector2 uv;
    };

    /// Texture coordinates to an em.
    static const float UvPerEm;

    static std::shared_ptr<GlyphAtlas> Current();
    static std::shared_ptr<GlyphAtlas> StartNew();

    GlyphAtlas();

    /// Null when the glyph is new and there is no room left.
    const Entry* Find(const FontFace& face, uint32_t glyph);
    const Texture& GetTexture() const { return texture; }

private:
    Texture texture;
    std::map<std::pair<const FontFace*, uint32_t>, Entry> entries;
    Vector2Int next;
    int shelfHeight = 0;
};

}  // namespace Inkvale
