/*
 * Pops a speech bubble from the pool and places it.
 */
#include "app/content/GameContentManagement.h"
#include "targets/bubbles/SpeechBubble.h"

namespace Inkvale {

Ref<SpeechBubble> GameContentManagement::CreateSpeechBubble(Transform* parent, Vector3 position) {
    const Ref<SpeechBubble> bubble = templates.Pop<SpeechBubble>(CustomTemplateType::SpeechBubble);
    if (!bubble) return nullptr;
    bubble->transform->SetParent(parent);
    // Set after the parent, so that reparenting cannot change where the bubble ends up.
    bubble->transform->SetPosition(position);
    return bubble;
}

}  // namespace Inkvale
