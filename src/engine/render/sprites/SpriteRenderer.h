#pragma once

#include "engine/base/Enum.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Inkvale {

INKVALE_ENUM(SpriteDrawMode, Simple, Sliced, Tiled);
INKVALE_ENUM(SpriteMaskInteraction, None, VisibleInsideMask, VisibleOutsideMask);

/// Shows a sprite in the world, with its pivot on the object.
class SpriteRenderer final : public Renderer {
public:
    void Fields(FieldVisitor& visit) override;
    void Draw(MeshBatch& batch) override;

    /// The rectangle it fills, in local space.
    Rect LocalBounds() const;
    /// The upright rectangle around that in the world.
    Rect Bounds() const;

    Ref<Sprite> sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    /// What a sliced or tiled sprite fills.
    Vector2 size{1};
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

private:
    Matrix4 FlippedLocalToWorld() const;
};

}  // namespace Inkvale
