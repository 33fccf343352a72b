/*
 * Plays an effect attached to the crate when its state becomes Thrown, and stops it at
 * Deceleration. The state event is static and shared by the crates, so the handler first filters
 * on its own object. Disable unsubscribes and returns the effect to its pool, also when the crate
 * goes away in mid-flight.
 */
#include "objects/bonus/BonusLevelTrailComponent.h"

#include "engine/base/Fields.h"
#include "engine/scene/Transform.h"
#include "foundation/effects/EffectHandler.h"
#include "objects/ObjectEffects.h"
#include "objects/physical/PhysicalLevelObject.h"

namespace Inkvale {

void BonusLevelTrailComponent::Fields(FieldVisitor& visit) {
    visit("vfxName", vfxName);
}

void BonusLevelTrailComponent::Enable() {
    BonusLevelBehaviourComponent::OnStateChanged.Add(this, &BonusLevelTrailComponent::Behaviour_OnStateChanged);
}

void BonusLevelTrailComponent::Disable() {
    BonusLevelBehaviourComponent::OnStateChanged.RemoveAll(this);
    effectHandler.ReturnToPool();
}

void BonusLevelTrailComponent::Behaviour_OnStateChanged(PhysicalLevelObject* object,
                                                        BonusLevelBehaviourComponent::BonusLevelObjectState state) {
    using enum BonusLevelBehaviourComponent::BonusLevelObjectState;
    if (object == nullptr || object != sourceLevelObject) return;

    if (state == Thrown) {
        effectHandler = ObjectEffects::Play(vfxName, object->transform->Position(), {}, object->transform);
        if (effectHandler) effectHandler->ChangeSortingLayer("Default");
    }
    // The handle is not cleared here, so Disable can still return the stopped effect.
    if (state == Deceleration && effectHandler) effectHandler->Stop();
}

}  // namespace Inkvale
