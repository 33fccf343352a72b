/*
 * Registers each mask in the instance list on construction; `SpriteRenderer::Draw` walks the
 * enabled ones and has each add its sprite to the batch as mask shape.
 */
#include "engine/render/sprites/SpriteMask.h"

#include "engine/base/Fields.h"
#include "engine/render/InstanceList.h"
#include "engine/render/MeshBatch.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"

namespace Inkvale {

SpriteMask::SpriteMask() {
    InstanceList<SpriteMask>::Add(this);
}

void SpriteMask::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("sprite", sprite);
}

void SpriteMask::AddShape(MeshBatch& batch) const {
    // Without a sprite the batch's transform stays untouched too.
    if (!sprite) return;
    batch.SetTransform(transform->LocalToWorld());
    batch.AddSprite(*sprite, {});
}

}  // namespace Inkvale
