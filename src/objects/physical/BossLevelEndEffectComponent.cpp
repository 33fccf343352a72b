/*
 * Watches a marked prop each frame until its speed exceeds objectVelocityForWinEffects, then
 * raises a static event and stops watching. Props without the mark never subscribe.
 */
#include "objects/physical/BossLevelEndEffectComponent.h"

#include "core/lifecycle/BehaviourLifecycle.h"
#include "core/settings/IngameData.h"
#include "engine/physics/Rigidbody2D.h"
#include "levels/data/LevelObjectData.h"
#include "objects/physical/PhysicalLevelObject.h"
#include "targets/boss/BossLevelSettings.h"

namespace Inkvale {

void BossLevelEndEffectComponent::Enable() {
    if (sourceLevelObject->CurrentData()->shouldPlayEffectsOnPush) {
        BehaviourLifecycle::OnUpdate.Add(this, &BossLevelEndEffectComponent::BehaviourLifecycle_OnUpdate);
    }
}

void BossLevelEndEffectComponent::Disable() {
    BehaviourLifecycle::OnUpdate.RemoveAll(this);
}

void BossLevelEndEffectComponent::BehaviourLifecycle_OnUpdate() {
    if (glm::length(rigidbody2D->Velocity()) <= IngameData::Settings().bossLevelSettings->objectVelocityForWinEffects)
        return;

    OnShouldPlayEffects.Raise();
    // Unsubscribing limits the event to once per Enable; otherwise it would be raised in each
    // frame that the prop stays fast.
    Disable();
}

}  // namespace Inkvale
