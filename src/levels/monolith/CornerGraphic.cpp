/*
 * Applies a sprite and a colour to the renderer held in its field, and leaves everything alone
 * when no renderer is set.
 */
#include "levels/monolith/CornerGraphic.h"

#include "engine/base/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/render/sprites/SpriteRenderer.h"

namespace Inkvale {

void CornerGraphic::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("spriteRenderer", spriteRenderer);
}

void CornerGraphic::Initialize(Sprite* newSprite, Color color) {
    if (!spriteRenderer) return;
    spriteRenderer->sprite = newSprite;
    spriteRenderer->color = color;
}

}  // namespace Inkvale
