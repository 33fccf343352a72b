/*
 * Keeps the looks of a bubble and switches between them, so that only the selected one's scene
 * object is active.
 */
#include "targets/bubbles/SpeechBubble.h"

#include "engine/base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "targets/bubbles/SpeechBubbleRuntimeHandler.h"

namespace Inkvale {

void SpeechBubble::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("handlers", handlers);
}

void SpeechBubble::Initialize() {
    for (SpeechBubbleRuntimeHandler* handler : handlers) handler->Initialize();
}

void SpeechBubble::Deinitialize() {
    for (SpeechBubbleRuntimeHandler* handler : handlers) handler->Deinitialize();
}

void SpeechBubble::Select(SpeechBubbleRuntimeHandler* handler) {
    // Returning here leaves the former look selected and active.
    if (handler == nullptr) {
        CustomDebug::LogErrorFormat("The asked look is not part of the template of the speech bubble {0}", Name());
        return;
    }

    currentHandler = handler;
    // With three looks and the second selected, they are set to off, on, off.
    for (SpeechBubbleRuntimeHandler* look : handlers) look->sceneObject->SetActive(look == handler);
}

}  // namespace Inkvale
