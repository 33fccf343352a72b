#pragma once

#include <memory>

#include "engine/assets/Asset.h"
#include "engine/base/Rect.h"

namespace Inkvale {

class Texture;

/// A picture from content/art, loaded by its path there. Lengths are in game units, from the pivot, y up.
class Sprite final : public Asset {
public:
    struct Layout {
        /// The rectangle as authored.
        Rect box;
        /// The part of it that the texture holds; the rest is transparent.
        Rect drawn;
        /// Left, bottom, right, top.
        glm::vec4 border{0};
        /// The texture coordinates of the drawn part's bottom left and top right.
        Vector2 uvMin{0, 1};
        Vector2 uvMax{1, 0};
        float pixelsPerUnit = 1;
    };

    static std::shared_ptr<Sprite> LoadAsset(std::string_view path);
    /// Whether there is a baked sprite of that path, without loading it.
    static bool Exists(std::string_view path);

    Sprite(std::shared_ptr<const Texture> texture, const Layout& layout);
    /// The whole texture, with the pivot in the middle.
    explicit Sprite(std::shared_ptr<const Texture> texture, float pixelsPerUnit = 1);

    const Texture& GetTexture() const { return *texture; }
    const Layout& GetLayout() const { return layout; }

    const Rect& Box() const { return layout.box; }
    Vector2 Size() const { return layout.box.Size(); }
    /// The size in the units that it was drawn in, whatever its texels.
    Vector2 PixelSize() const { return Size() * layout.pixelsPerUnit; }
    float PixelsPerUnit() const { return layout.pixelsPerUnit; }
    /// From (0, 0) at the box's bottom left to (1, 1).
    Vector2 Pivot() const { return -layout.box.Min() / Size(); }
    /// The drawn part, in the same terms.
    Rect DrawnFraction() const;
    bool HasBorder() const { return layout.border != glm::vec4(0); }

    /// The texture coordinates of a point of the drawn part, from (0, 0) at its bottom left to (1, 1).
    Vector2 Uv(Vector2 point) const { return layout.uvMin + (layout.uvMax - layout.uvMin) * point; }

private:
    std::shared_ptr<const Texture> texture;
    Layout layout;
};

}  // namespace Inkvale
