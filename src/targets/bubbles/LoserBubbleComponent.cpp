/*
 * Shows a bubble at the target's head the first time a smash is reported for it, and hides it
 * after a delay, on the target's ragdoll or on disabling.
 */
#include "targets/bubbles/LoserBubbleComponent.h"

#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/scheduling/Scheduler.h"
#include "shooting/projectiles/smash/ProjectileEnemiesSmashComponent.h"
#include "targets/LevelTarget.h"
#include "targets/TargetUtility.h"
#include "targets/bubbles/SpeechBubble.h"
#include "targets/bubbles/SpeechBubbleLoserHandler.h"
#include "targets/limbs/LevelTargetLimb.h"

namespace Inkvale {

void LoserBubbleComponent::Enable() {
    // In an aiming level nothing is subscribed, so no bubble is ever made.
    if (TargetUtility::IsAimingLevel()) return;
    ProjectileEnemiesSmashComponent::OnSmash.Add(this, &LoserBubbleComponent::OnSmash);
    levelTarget->OnShouldApplyRagdoll.Add(this, [this] { HideAndDestroyBubble(true); });
}

void LoserBubbleComponent::Disable() {
    ProjectileEnemiesSmashComponent::OnSmash.RemoveAll(this);
    levelTarget->OnShouldApplyRagdoll.RemoveAll(this);
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    HideAndDestroyBubble(true);
}

void LoserBubbleComponent::MoveBubbleToHead() {
    if (const LevelTargetLimb* head = levelTarget->FindLimb(HeadLimbName)) {
        bubble->transform->SetPosition(head->transform->Position());
    } else {
        // The bubble is still shown, at the place where it was created.
        CustomDebug::LogErrorFormat("Enemy '{0}' has no haed limb woth root name 'head'", levelTarget->Name());
    }
}

void LoserBubbleComponent::OnSmash(LevelTarget* target) {
    if (target != levelTarget) return;
    // Removed before the bubble is created, so a failed creation also uses up the one chance until
    // the next Enable.
    ProjectileEnemiesSmashComponent::OnSmash.RemoveAll(this);
    if (!CreateBubble()) return;

    MoveBubbleToHead();
    // The look may be null, in which case only its orientation is skipped.
    if (auto* look = bubble->SetRuntimeHandler<SpeechBubbleLoserHandler>()) look->SetBubbleOrientation();
    ShowBubble();
    Scheduler::Instance()->CallMethodWithDelay(
        this, [this] { HideAndDestroyBubble(false); }, Delay);
}

}  // namespace Inkvale
