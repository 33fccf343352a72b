/*
 * Listens to two events and answers whichever comes first with one static event that carries the
 * figure.
 */
#include "targets/components/MotionEffectLevelTargetComponent.h"

#include "objects/physical/BossLevelEndEffectComponent.h"
#include "targets/LevelTarget.h"

namespace Inkvale {

void MotionEffectLevelTargetComponent::Enable() {
    levelTarget->OnDefeated.Add(this, &MotionEffectLevelTargetComponent::PlayEffect);
    BossLevelEndEffectComponent::OnShouldPlayEffects.Add(this, &MotionEffectLevelTargetComponent::PlayEffect);
}

void MotionEffectLevelTargetComponent::Disable() {
    levelTarget->OnDefeated.RemoveAll(this);
    BossLevelEndEffectComponent::OnShouldPlayEffects.RemoveAll(this);
}

void MotionEffectLevelTargetComponent::PlayEffect() {
    // Leaving both events before the raise keeps the other one from asking again until the next
    // Enable.
    Disable();
    OnShouldPlayEffect.Raise(levelTarget);
}

}  // namespace Inkvale
