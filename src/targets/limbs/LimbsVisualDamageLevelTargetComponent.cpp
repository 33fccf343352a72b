/*
 * Adds visible harm to the damage rules: decals, chopped-off limbs and exploded limbs. The
 * overrides let the base class settle damage and perfects first, then hand the number to
 * VisualizeDamage, which holds it against the limb's thresholds. ChopOffAllLimbs is a separate way
 * in, used for physical objects and exploding projectiles. Limb explosions run as routines that
 * outlast the contact, so their handles are kept for Disable to stop.
 */
#include "targets/limbs/LimbsVisualDamageLevelTargetComponent.h"

#include "core/keys/SoundGroupKeys.h"
#include "core/lifecycle/BehaviourLifecycle.h"
#include "core/settings/IngameData.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonRagdoll2D.h"
#include "engine/skeleton/Slot.h"
#include "levels/explosions/ExplosionUtility.h"
#include "levels/settings/CommonLevelTargetSettings.h"
#include "objects/physical/PhysicalLevelObject.h"
#include "objects/physical/PhysicsCalculation.h"
#include "presentation/sound/SoundManager.h"
#include "shooting/projectiles/Projectile.h"
#include "shooting/projectiles/explode/ProjectileExplodeApplyComponent.h"
#include "targets/LevelTarget.h"
#include "targets/TargetUtility.h"
#include "targets/limbs/LevelTargetLimb.h"
#include "targets/limbs/LevelTargetLimbPart.h"
#include "targets/settings/LevelTargetSettings.h"

namespace Inkvale {

void LimbsVisualDamageLevelTargetComponent::Initialize(LevelTarget* target) {
    LimbsDamageHandler::Initialize(target);
    // Gives each slot the attachment named in its data, so changes made to the slots before don't
    // carry over.
    for (Slot& slot : target->GetSkeletonAnimation()->GetSkeleton()->Slots())
        slot.SetAttachment(slot.Data().attachmentName);
}

void LimbsVisualDamageLevelTargetComponent::Enable() {
    LimbsDamageHandler::Enable();
    ProjectileExplodeApplyComponent::OnShouldChopOffLimb.Add(
        this, &LimbsVisualDamageLevelTargetComponent::ExplodeApply_OnShouldChopOffLimb);
}

void LimbsVisualDamageLevelTargetComponent::Disable() {
    // A routine still waiting for its physics step would otherwise explode a limb after the
    // handler was disabled.
    for (const RoutineHandle& routine : std::exchange(explosionRoutines, {})) routine.Stop();
    ProjectileExplodeApplyComponent::OnShouldChopOffLimb.RemoveAll(this);
    LimbsDamageHandler::Disable();
}

float LimbsVisualDamageLevelTargetComponent::HandleMonolithCollision(LevelTargetLimb* limb) {
    const float damage = LimbsDamageHandler::HandleMonolithCollision(limb);
    VisualizeDamage(damage, limb);
    OnMonolithCollision.Raise(limb, damage);
    return damage;
}

float LimbsVisualDamageLevelTargetComponent::HandleAnotherLimbPartCollision(LevelTargetLimbPart* anotherPart,
                                                                            LevelTarget* anotherLevelTarget,
                                                                            LevelTargetLimb* limb) {
    const float damage = LimbsDamageHandler::HandleAnotherLimbPartCollision(anotherPart, anotherLevelTarget, limb);
    VisualizeDamage(damage, limb);
    return damage;
}

float LimbsVisualDamageLevelTargetComponent::HandlePhysicalLevelObjectCollision(PhysicalLevelObject* object,
                                                                                LevelTargetLimb* limb) {
    const float damage = LimbsDamageHandler::HandlePhysicalLevelObjectCollision(object, limb);
    // Stripping all limbs has its own damage calculation, apart from the number that kills. If it
    // takes the limbs off here, VisualizeDamage can't chop the struck one a second time, because
    // ChopOffLimb skips it.
    ChopOffAllLimbs(PhysicsCalculation::CalculateLimbReceivedDamageForChopOffAll(object, limb, levelTarget),
                    limb->RootBoneName());
    VisualizeDamage(damage, limb);
    return damage;
}

std::optional<float> LimbsVisualDamageLevelTargetComponent::HandleProjectileCollision(Projectile* projectile,
                                                                                      LevelTargetLimb* limb) {
    const std::optional<float> damage = LimbsDamageHandler::HandleProjectileCollision(projectile, limb);
    // Only an empty result is skipped. A damage of zero is still a value and goes on to the
    // thresholds.
    if (damage) VisualizeDamage(*damage, limb);
    return damage;
}

void LimbsVisualDamageLevelTargetComponent::HandleLimbExplosion(LevelTargetLimb* limb, float damage) {
    LimbsDamageHandler::HandleLimbExplosion(limb, damage);
    VisualizeDamage(damage, limb);
}

void LimbsVisualDamageLevelTargetComponent::VisualizeDamage(float damage, LevelTargetLimb* limb) {
    if (!levelTarget->AllowVisualizeDamage()) return;
    const auto* data = levelTarget->Settings()->FindLimbData(limb->RootBoneName());
    // Weaker blows leave no trace at all, not even decals.
    if (data == nullptr || damage < IngameData::Settings().levelTarget->physicalsObjectsImpulsToApplyRagdoll) return;

    limb->ApplyDecals(levelTarget->GetSkeletonAnimation());
    if (damage < data->damageToChopOff) return;

    // With 50 to chop off and 100 to explode, a blow of 49 leaves only decals, 50 up to just under
    // 100 chops the limb off, and 100 explodes it.
    if (damage < data->damageToExplode) {
        ChopOffLimb(limb);
    } else {
        explosionRoutines.push_back(
            BehaviourLifecycle::PlayRoutine(ExplodeLimbRoutine(limb->RootBoneName(), data->explodeLimbKey)));
    }
}

void LimbsVisualDamageLevelTargetComponent::ChopOffLimb(LevelTargetLimb* limb) {
    // Several paths can ask for the same limb; without this test it would be chopped off, and
    // heard, twice.
    if (levelTarget->IsChoppedOffLimb(limb->RootBoneName())) return;

    levelTarget->AddChoppedOffLimb(limb->RootBoneName());
    limb->ChopOff(levelTarget->Ragdoll2D());
    SoundManager::Instance()->PlaySound(SoundGroupKeys::RandomLimbChopOffKey());
}

void LimbsVisualDamageLevelTargetComponent::ChopOffAllLimbs(float chopOffDamage, std::string_view limbRootBoneName) {
    const auto* data = levelTarget->Settings()->FindLimbData(limbRootBoneName);
    // The struck limb's threshold decides for the whole figure; the other limbs' own values are
    // not consulted.
    if (data == nullptr || chopOffDamage < data->damageToChopOffAllLimbs) return;
    for (LevelTargetLimb* limb : levelTarget->Limbs()) ChopOffLimb(limb);
}

// Both strings are taken by value because the routine goes on after its caller has returned, when
// a reference could dangle.
Routine LimbsVisualDamageLevelTargetComponent::ExplodeLimbRoutine(std::string rootBoneName, std::string effectKey) {
    const bool isBloodEnabled = TargetUtility::IsBloodEnabled();
    // Moves the explosion out of the contact callback and on to a physics step.
    co_await Wait::FixedStep();

    const SkeletonRagdoll2D* ragdoll = levelTarget->Ragdoll2D();
    // The body is looked up after the wait, so it reflects the ragdoll as it is then. Without a
    // body only the effect is lost; the limb still explodes.
    if (const Ref<Rigidbody2D> body = ragdoll->GetRigidbody(rootBoneName); body && isBloodEnabled) {
        TargetUtility::TintInk(
            TargetUtility::PlayEffectAt(effectKey, body->transform, ragdoll->RootRigidbody()->transform), levelTarget);
    }
    ExplosionUtility::ExplodeLimb(rootBoneName, levelTarget);
}

void LimbsVisualDamageLevelTargetComponent::ExplodeApply_OnShouldChopOffLimb(LevelTarget* target, float damage,
                                                                             std::string_view boneName) {
    // This route only strips limbs: it applies no damage to the figure and offers no perfect.
    if (target == levelTarget) ChopOffAllLimbs(damage, boneName);
}

}  // namespace Inkvale
