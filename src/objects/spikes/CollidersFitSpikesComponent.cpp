/*
 * On enabling, gives each listed collider the sprite's width and leaves its height alone; a later
 * change of the sprite's width is not followed.
 */
#include "objects/spikes/CollidersFitSpikesComponent.h"

#include "engine/base/Fields.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/sprites/SpriteRenderer.h"

namespace Inkvale {

void CollidersFitSpikesComponent::Fields(FieldVisitor& visit) {
    visit("spriteRenderer", spriteRenderer);
    visit("boxColliders", boxColliders);
}

void CollidersFitSpikesComponent::Enable() {
    for (BoxCollider2D* collider : boxColliders) collider->SetSize({spriteRenderer->size.x, collider->Size().y});
}

}  // namespace Inkvale
