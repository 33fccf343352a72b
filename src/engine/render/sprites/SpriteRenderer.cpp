/*
 * Draws one sprite through a `MeshBatch`, optionally within a mask built anew from all enabled
 * `SpriteMask` instances for this one draw. Flips enter only through the matrix, so `LocalBounds`
 * ignores them while `Bounds` and `Draw` include them.
 */
#include "engine/render/sprites/SpriteRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/Fields.h"
#include "engine/render/InstanceList.h"
#include "engine/render/MeshBatch.h"
#include "engine/render/sprites/SpriteMask.h"

namespace Inkvale {

void SpriteRenderer::Fields(FieldVisitor& visit) {
    Renderer::Fields(visit);
    visit("sprite", sprite);
    visit("color", color);
    visit("flipX", flipX);
    visit("flipY", flipY);
    visit("drawMode", drawMode);
    visit("size", size);
    visit("maskInteraction", maskInteraction);
}

Rect SpriteRenderer::LocalBounds() const {
    if (!sprite) return {};
    if (drawMode == SpriteDrawMode::Simple) return sprite->Box();
    // The pivot is a fraction of the size: pivot (0.5, 0) with size (4, 2) spans (-2, 0) to (2,
    // 2).
    const Vector2 corner = -sprite->Pivot() * size;
    return Rect::FromMinMax(corner, corner + size);
}

Rect SpriteRenderer::Bounds() const {
    const Rect local = LocalBounds();
    const Matrix4 toWorld = FlippedLocalToWorld();
    // The absolute axis columns, weighted by width and height, give the extent of the rotated box:
    // 4 by 2 turned by 90 degrees becomes 2 by 4.
    return Rect::FromCenter(toWorld * Vector4(local.Center(), 0, 1),
                            glm::abs(toWorld[0]) * local.width + glm::abs(toWorld[1]) * local.height);
}

Matrix4 SpriteRenderer::FlippedLocalToWorld() const {
    // The scale acts before the object's own transform, so the sprite mirrors about its pivot.
    return glm::scale(transform->LocalToWorld(), {flipX ? -1 : 1, flipY ? -1 : 1, 1});
}

void SpriteRenderer::Draw(MeshBatch& batch) {
    if (!sprite) return;
    const bool isMasked = maskInteraction != SpriteMaskInteraction::None;
    if (isMasked) {
        batch.BeginMask();
        InstanceList<SpriteMask>::ForEachEnabled([&](const SpriteMask& mask) { mask.AddShape(batch); });
        batch.EndMask(maskInteraction == SpriteMaskInteraction::VisibleInsideMask);
    }
    // Must follow the mask pass, because each `AddShape` sets the batch's transform to its own.
    batch.SetTransform(FlippedLocalToWorld());
    switch (drawMode) {
        case SpriteDrawMode::Simple: batch.AddSprite(*sprite, color); break;
        case SpriteDrawMode::Sliced: batch.AddSlicedSprite(*sprite, LocalBounds(), color); break;
        case SpriteDrawMode::Tiled: batch.AddTiledSprite(*sprite, LocalBounds(), color); break;
    }
    if (isMasked) batch.PopMask();
}

}  // namespace Inkvale
