/*
 * Shows a help bubble on enabling and hides it when this target's ragdoll is applied.
 */
#include "targets/bubbles/HelpBubbleComponent.h"

#include "targets/LevelTarget.h"
#include "targets/bubbles/SpeechBubble.h"
#include "targets/bubbles/SpeechBubbleHelpHandler.h"
#include "targets/ragdoll/RagdollLevelTargetComponent.h"

namespace Inkvale {

void HelpBubbleComponent::Enable() {
    RagdollLevelTargetComponent::OnRagdollApplied.Add(this, &HelpBubbleComponent::Ragdoll_OnRagdollApplied);
    // Without a bubble there is nothing to give a look or to show.
    if (!CreateBubble()) return;
    bubble->SetRuntimeHandler<SpeechBubbleHelpHandler>();
    ShowBubble();
}

void HelpBubbleComponent::Disable() {
    RagdollLevelTargetComponent::OnRagdollApplied.RemoveAll(this);
    HideAndDestroyBubble(true);
}

void HelpBubbleComponent::Ragdoll_OnRagdollApplied(LevelTarget* target) {
    // The event is static and names its target, so those of others are passed over.
    if (target == levelTarget) HideAndDestroyBubble(false);
}

}  // namespace Inkvale
