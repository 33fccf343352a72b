/*
 * Draws the texture over the rectangle as one quad, with its pixel size as native size.
 */
#include "engine/ui/graphics/RawImage.h"

#include "engine/render/MeshBatch.h"
#include "engine/render/Texture.h"

namespace Inkvale {

std::optional<Vector2> RawImage::NativeSize() const {
    return texture ? std::optional(Vector2(texture->Width(), texture->Height())) : std::nullopt;
}

void RawImage::Draw(MeshBatch& batch, Color tint) {
    const Rect rect = GetRectTransform().GetRect();
    // Texture rows count from the top, so the bottom corners get 1 and the top ones 0.
    const MeshVertex quad[] = {
        {rect.Min(), {0, 1}}, {{rect.XMax(), rect.y}, {1, 1}}, {rect.Max(), {1, 0}}, {{rect.x, rect.YMax()}, {0, 0}}};
    batch.AddQuads(texture.get(), quad, tint);
}

}  // namespace Inkvale
