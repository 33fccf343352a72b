/*
 * Makes sprites from the shared catalog and works out their geometry.
 */
#include "engine/render/Sprite.h"

#include "engine/base/ClassWide.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/Texture.h"

namespace Inkvale {

std::shared_ptr<Sprite> Sprite::LoadAsset(std::string_view path) {
    return ClassWide<SpriteCatalog>().Create(path);
}

bool Sprite::Exists(std::string_view path) {
    return ClassWide<SpriteCatalog>().Contains(path);
}

Sprite::Sprite(std::shared_ptr<const Texture> texture, const Layout& layout)
    : texture(std::move(texture)), layout(layout) {}

Rect Sprite::DrawnFraction() const {
    // For a box from (-5, -5) to (5, 5) whose drawn part runs from (-5, 0) to (5, 5), the result
    // runs from (0, 0.5) to (1, 1).
    const Vector2 corner = layout.box.Min();
    return Rect::FromMinMax((layout.drawn.Min() - corner) / Size(), (layout.drawn.Max() - corner) / Size());
}

Sprite::Sprite(std::shared_ptr<const Texture> whole, float pixelsPerUnit) : texture(std::move(whole)) {
    // A texture of 200 x 100 at 100 pixels per unit gives a box from (-1, -0.5) to (1, 0.5).
    layout.box = layout.drawn = Rect::FromCenter({}, Vector2(texture->Width(), texture->Height()) / pixelsPerUnit);
    layout.pixelsPerUnit = pixelsPerUnit;
}

}  // namespace Inkvale
