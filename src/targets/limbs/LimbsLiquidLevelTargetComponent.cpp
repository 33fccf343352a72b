/*
 * Runs a timed corrosion when a limb touches a liquid. An attached limb corrodes the whole figure,
 * once per enabling, while a chopped-off limb corrodes alone. Both ways go through StartCorrosion,
 * which raises the sound event and schedules the ending. The effects are held until Disable
 * returns them to the pool.
 */
#include "targets/limbs/LimbsLiquidLevelTargetComponent.h"

#include "core/settings/IngameData.h"
#include "foundation/scheduling/Scheduler.h"
#include "levels/collisions/CollidableObject.h"
#include "levels/explosions/ExplosionUtility.h"
#include "levels/settings/CommonLevelTargetSettings.h"
#include "objects/liquids/LiquidLevelObject.h"
#include "targets/LevelTarget.h"
#include "targets/TargetUtility.h"
#include "targets/limbs/LevelTargetLimb.h"
#include "targets/settings/LevelTargetSettings.h"

namespace Inkvale {

void LimbsLiquidLevelTargetComponent::Enable() {
    LimbsCollisionHandler::Enable();
    wasCorroseStarted = false;
}

void LimbsLiquidLevelTargetComponent::Disable() {
    // The exchange empties the member first, so a second Disable finds no handle to return again.
    for (HeldEffect& effect : std::exchange(effectsHandlers, {})) effect.ReturnToPool();
    LimbsCollisionHandler::Disable();
}

void LimbsLiquidLevelTargetComponent::HandleCollidableObjectCollision(CollidableObject* collidable,
                                                                      LevelTargetLimb* limb) {
    if (!collidable->Owner<LiquidLevelObject>()) return;

    // Loose limbs are sorted out first so that they never set wasCorroseStarted, and the figure
    // itself can still dissolve later. For an attached limb the exchange yields the old value:
    // false at the first contact, which starts the corrosion, then true.
    if (levelTarget->IsChoppedOffLimb(limb->RootBoneName())) {
        CorrodeLooseLimb(limb);
    } else if (!std::exchange(wasCorroseStarted, true)) {
        CorrodeTarget();
    }
}

void LimbsLiquidLevelTargetComponent::CorrodeTarget() {
    StartCorrosion({this, &LimbsLiquidLevelTargetComponent::DissolveTarget});
    for (LevelTargetLimb* limb : levelTarget->Limbs()) {
        const std::string& root = limb->RootBoneName();
        if (!levelTarget->IsChoppedOffLimb(root) && !levelTarget->IsExplodedLimb(root)) PlayCorroseEffect(limb);
    }
}

void LimbsLiquidLevelTargetComponent::CorrodeLooseLimb(LevelTargetLimb* limb) {
    // The name is copied because the callback runs after this method has returned. Whether damage
    // may be shown is asked at that later time.
    StartCorrosion({this, [this, root = limb->RootBoneName()] {
                        if (levelTarget->AllowVisualizeDamage()) ExplosionUtility::ExplodeLimb(root, levelTarget);
                    }});
    PlayCorroseEffect(limb);
}

void LimbsLiquidLevelTargetComponent::StartCorrosion(Callback<> end) {
    OnShouldSetAcidSoundEnabled.Raise(true);
    // Joined to the same callback, so one delayed call both ends the corrosion and turns the sound
    // off.
    end += [] { OnShouldSetAcidSoundEnabled.Raise(false); };
    Scheduler::Instance()->CallMethodWithDelay(this, std::move(end),
                                               IngameData::Settings().levelTarget->corroseDuration);
}

void LimbsLiquidLevelTargetComponent::DissolveTarget() {
    levelTarget->MarkHitted();
    // The figure is hitted in any case; only the bursting of its limbs depends on this.
    if (!levelTarget->AllowVisualizeDamage()) return;

    for (const LevelTargetLimb* limb : levelTarget->Limbs()) {
        // Asked again because a limb may have been chopped off during the wait.
        if (!levelTarget->IsChoppedOffLimb(limb->RootBoneName()))
            ExplosionUtility::ExplodeLimb(limb->RootBoneName(), levelTarget);
    }
}

void LimbsLiquidLevelTargetComponent::PlayCorroseEffect(LevelTargetLimb* limb) {
    const auto* data = levelTarget->Settings()->FindLimbData(limb->RootBoneName());
    if (data == nullptr) return;
    effectsHandlers.emplace_back(
        TargetUtility::PlayEffectAt(data->acidDropEffectKey, limb->transform, limb->transform));
}

}  // namespace Inkvale
