/*
 * Plays a shine on a crate with a non-currency reward when it reaches Stopped. Whether the crate
 * qualifies is settled once, on enabling. After that, each of its state changes returns the
 * running effect to the pool, and only Stopped plays a new one.
 */
#include "objects/bonus/PhysicalObjectBonusLevelShineComponent.h"

#include "core/keys/EffectKeys.h"
#include "core/rewards/RewardData.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "levels/data/LevelObjectData.h"
#include "objects/ObjectEffects.h"
#include "objects/physical/PhysicalLevelObject.h"

namespace Inkvale {

void PhysicalObjectBonusLevelShineComponent::Enable() {
    // The order matters for the log: CanUseShine complains about a reward of None, and is asked
    // only for bonus crates.
    if (BonusLevelBehaviourComponent::IsBonusCrate(*sourceLevelObject) && CanUseShine()) {
        BonusLevelBehaviourComponent::OnStateChanged.Add(
            this, &PhysicalObjectBonusLevelShineComponent::Behaviour_OnStateChanged);
    }
}

void PhysicalObjectBonusLevelShineComponent::Disable() {
    BonusLevelBehaviourComponent::OnStateChanged.RemoveAll(this);
    shineEffectHandler.ReturnToPool();
}

bool PhysicalObjectBonusLevelShineComponent::CanUseShine() const {
    const RewardType reward = sourceLevelObject->CurrentData()->bonusData.rewardType;
    if (reward == RewardType::None) CustomDebug::Log("Reward type can't be <b>None</b>");
    return reward != RewardType::None && reward != RewardType::Currency;
}

void PhysicalObjectBonusLevelShineComponent::Behaviour_OnStateChanged(
    PhysicalLevelObject* object, BonusLevelBehaviourComponent::BonusLevelObjectState state) {
    if (object == nullptr || object != sourceLevelObject) return;

    // Done for any state, also a repeated Stopped, so that a new shine does not overlap the old
    // one.
    shineEffectHandler.ReturnToPool();
    if (state == BonusLevelBehaviourComponent::BonusLevelObjectState::Stopped) {
        shineEffectHandler =
            ObjectEffects::Play(EffectKeys::FxGUIBonusLevelPetShine, object->CenterPosition(), {}, object->transform);
    }
}

}  // namespace Inkvale
