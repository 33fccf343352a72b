/*
 * Mirrors the bubble and its offset according to the half of the screen it is on.
 */
#include "targets/bubbles/SpeechBubbleLoserHandler.h"

#include "engine/base/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/sprites/SpriteRenderer.h"

namespace Inkvale {

void SpeechBubbleLoserHandler::Fields(FieldVisitor& visit) {
    SpeechBubbleRuntimeHandler::Fields(visit);
    visit("spriteRenderer", spriteRenderer);
    visit("offset", offset);
}

void SpeechBubbleLoserHandler::SetBubbleOrientation() {
    // A pooled bubble still has the offset of its last use.
    transform->SetLocalPosition(Vector3(0));
    // Viewport x runs from 0 at the left edge to 1 at the right: at 0.7 an offset of (2, 1)
    // becomes (-2, 1).
    const bool facesLeft = Camera::Main()->WorldToViewportPoint(transform->Position()).x >= 0.5f;
    spriteRenderer->flipX = facesLeft;
    transform->SetLocalPosition(Vector3(facesLeft ? -offset.x : offset.x, offset.y, 0));
}

}  // namespace Inkvale
