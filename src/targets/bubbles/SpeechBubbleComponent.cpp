/*
 * Gets a bubble from the content catalogue for the figure, shows whichever look is current, and
 * gives the bubble back to the pool through the callback of that look's Hide.
 */
#include "targets/bubbles/SpeechBubbleComponent.h"

#include "core/content/Content.h"
#include "core/content/ContentManagement.h"
#include "core/pool/PoolManager.h"
#include "targets/LevelTarget.h"
#include "targets/bubbles/SpeechBubble.h"
#include "targets/bubbles/SpeechBubbleRuntimeHandler.h"

namespace Inkvale {

bool SpeechBubbleComponent::CreateBubble() {
    bubble = Content::Management()->CreateSpeechBubble(levelTarget->transform, levelTarget->transform->Position());
    if (!bubble) return false;

    // Its picture must not be mirrored with a figure that faces left.
    bubble->transform->SetRotation({});
    bubble->Initialize();
    return true;
}

void SpeechBubbleComponent::ShowBubble() {
    if (bubble && bubble->CurrentHandler()) bubble->CurrentHandler()->Show();
}

void SpeechBubbleComponent::HideAndDestroyBubble(bool isImmediately) {
    if (!bubble || !bubble->CurrentHandler()) return;
    bubble->CurrentHandler()->Hide(Callback<>::Weak(this, &SpeechBubbleComponent::DestroyBubble), isImmediately);
}

void SpeechBubbleComponent::DestroyBubble() {
    bubble->Deinitialize();
    // The exchange empties the member before the pool gets the bubble, so a later show or hide
    // finds null and does nothing.
    PoolManager::Instance()->Return(std::exchange(bubble, nullptr));
}

}  // namespace Inkvale
