/*
 * Turns each kind of limb contact into a damage number, reports perfects, and marks the figure as
 * hitted when one blow is strong enough. The perfect is settled before the figure is marked,
 * because a figure already hitted has stricter rules for earning one. Most contact methods return
 * their damage so that a subclass can build on it. Explosions come in through a static event
 * instead of a limb contact.
 */
#include "targets/limbs/LimbsDamageHandler.h"

#include <algorithm>
#include <limits>

#include "core/keys/EffectKeys.h"
#include "core/keys/SoundGroupKeys.h"
#include "core/settings/IngameData.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/skeleton/SkeletonRagdoll2D.h"
#include "foundation/scheduling/Scheduler.h"
#include "levels/perfects/PerfectsManager.h"
#include "objects/dynamite/DynamiteExplosion.h"
#include "objects/dynamite/DynamiteSettings.h"
#include "objects/liquids/LiquidSettings.h"
#include "objects/physical/PhysicalLevelObject.h"
#include "objects/physical/PhysicsCalculation.h"
#include "objects/spikes/Spikes.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/sound/SoundManager.h"
#include "shooting/projectiles/Projectile.h"
#include "targets/LevelTarget.h"
#include "targets/TargetUtility.h"
#include "targets/boss/EnemyBoss.h"
#include "targets/limbs/LevelTargetLimb.h"
#include "targets/limbs/LevelTargetLimbPart.h"
#include "targets/settings/LevelTargetSettings.h"

namespace Inkvale {

namespace {

void PlayFallSound() {
    SoundManager::Instance()->PlaySound(SoundGroupKeys::RandomBodyFallDownKey());
}

}  // namespace

void LimbsDamageHandler::Enable() {
    ProjectileHitHandler::Enable();
    DynamiteExplosion::OnLimbPartExploded.Add(
        this, [this](LevelTarget* target, LevelTargetLimbPart* part, const DynamiteSettings::ExplosionData& explosion) {
            // The event is static, so explosions that reach other figures are heard here as well.
            if (target == nullptr || target != levelTarget) return;
            // The explosion names a part, while damage is judged by limb, so the part's bone is
            // mapped to its limb first.
            if (LevelTargetLimb* limb = target->FindLimbOfPart(part->BoneName()))
                HandleLimbExplosion(limb, explosion.enemyDamage);
        });
    // Lets a figure that is enabled again earn the liquid perfect again.
    wasLiquidPerfectSent = false;
}

void LimbsDamageHandler::Disable() {
    DynamiteExplosion::OnLimbPartExploded.RemoveAll(this);
    ProjectileHitHandler::Disable();
}

void LimbsDamageHandler::HandleSpikesCollision(Spikes* spikes, LevelTargetLimb* limb) {
    // The list lives on the target and holds the spikes already rewarded, so the same spikes don't
    // pay again when a second limb touches them.
    std::vector<Ref<Spikes>>& entered = levelTarget->currentEnteredSpikes;
    // A standing figure is killed by the spikes themselves.
    if (!levelTarget->IsHitted() || std::ranges::count(entered, spikes, &Ref<Spikes>::Get) > 0) return;
    // Leaving before the spikes are stored lets another limb, whose bone does count, still earn
    // the perfect from them.
    if (!levelTarget->Settings()->IsPerfectsBoneWhenHitted(limb->RootBoneName())) return;

    const Vector3 position = limb->transform->Position();
    PerfectsManager::PerfectReceiveNotify(PerfectType::SpikesEnter, position, levelTarget);
    if (TargetUtility::IsBloodEnabled()) {
        // The effect is placed in the spikes' own space with its height dropped: a limb at local
        // (2, 0.7) puts it at (2, 0).
        Vector3 onSpikes = spikes->transform->InverseTransformPoint(position);
        onSpikes.y = 0;
        TargetUtility::TintInk(
            EffectManager::Instance()->PlaySystemOnce(EffectKeys::FxBloodSpikes, onSpikes, {}, spikes->transform,
                                                      TransformMode::Local, MonitorEffectType::LevelUnload),
            levelTarget);
    }
    SoundManager::Instance()->PlayOneShot(SoundGroupKeys::RandomLimbChopOffKey());
    entered.emplace_back(spikes);
}

void LimbsDamageHandler::HandleLiquidCollision(LevelTargetLimb* limb) {
    if (wasLiquidPerfectSent) return;

    // The largest float passes the damage test, so only the bone rule for a hitted figure can
    // refuse this perfect. After a refusal the flag stays false and the next contact tries again.
    wasLiquidPerfectSent = SendPerfectReceiveEvent(limb, std::numeric_limits<float>::max(), PerfectType::AcidEnter,
                                                   limb->transform->Position());
    if (levelTarget->IsHitted()) return;
    // A figure not yet hitted always gets the perfect above, which sets the flag, so later
    // contacts don't schedule this a second time.
    Scheduler::Instance()->CallMethodWithDelay(
        this, [this] { levelTarget->MarkHitted(); }, IngameData::Settings().liquidSettings->levelTargetDestoyDelay);
}

float LimbsDamageHandler::HandleMonolithCollision(LevelTargetLimb* limb) {
    const LevelTargetSettings& settings = *levelTarget->Settings();
    const float damage = PhysicsCalculation::CalculateLimbReceivedDamageFromMonolit(limb, levelTarget);
    // A hitted figure has to pass an extra threshold before the blow is even offered. If that is
    // 80 and minDamageToDie is 50, a blow of 60 earns a perfect only while the figure is not
    // hitted.
    if (!levelTarget->IsHitted() || damage > settings.hittedMinDamageForSkyFallPerfect) {
        OfferBlow(limb, damage,
                  damage > settings.minDamageForSkyFallPerfect ? PerfectType::SkyFall : PerfectType::Stumbling);
    }
    ApplyDamage(damage);
    return damage;
}

float LimbsDamageHandler::HandleAnotherLimbPartCollision(LevelTargetLimbPart* anotherPart,
                                                         LevelTarget* anotherLevelTarget, LevelTargetLimb* limb) {
    // The blow is measured from the other figure's body at the touching bone, but only this figure
    // takes the damage.
    Rigidbody2D* otherBody = anotherLevelTarget->Ragdoll2D()->GetRigidbody(anotherPart->BoneName());
    const float damage = PhysicsCalculation::CalculateLimbDamageFromRigidbody(limb, levelTarget, otherBody);
    if (damage >= levelTarget->Settings()->minDamageToDie) {
        // The sound also plays for a figure already hitted, while the perfect does not. OfferBlow
        // would tie the two together.
        if (!levelTarget->IsHitted())
            PerfectsManager::PerfectReceiveNotify(PerfectType::LimbKill, limb->transform->Position(), levelTarget);
        PlayFallSound();
    }
    ApplyDamage(damage);
    return damage;
}

float LimbsDamageHandler::HandlePhysicalLevelObjectCollision(PhysicalLevelObject* object, LevelTargetLimb* limb) {
    const float damage = PhysicsCalculation::CalculateLimbReceivedDamage(object, limb, levelTarget);
    if (!levelTarget->IsHitted() || damage > levelTarget->Settings()->hittedMinDamageForObjectDropPerfect)
        OfferBlow(limb, damage, PerfectType::ObjectDrop);
    ApplyDamage(damage);
    return damage;
}

std::optional<float> LimbsDamageHandler::HandleProjectileCollision(Projectile* projectile, LevelTargetLimb* limb) {
    // An empty result means that the base handler turned the hit down or that the settings have no
    // row for the limb or the projectile. No damage is applied then.
    if (!ProjectileHitHandler::HandleProjectileCollision(projectile, limb)) return std::nullopt;

    const LevelTargetSettings& settings = *levelTarget->Settings();
    const auto* limbData = settings.FindLimbData(limb->RootBoneName());
    const auto* projectileData = settings.FindProjectileData(projectile->Type());
    if (limbData == nullptr || projectileData == nullptr) return std::nullopt;

    // Read first: a hit on a boss can change the stage, which pools the projectile.
    const Vector3 position = projectile->ProjectileSpriteRoot()->Position();
    const float angle = projectile->ProjectileSpriteRoot()->EulerAngles().z;

    // A multiplier of 2 and a base of 30 give 60, which already kills at a minDamageToDie of 60.
    const float damage = limbData->damageMultiplier * projectileData->baseDamageForLimb;
    if (!levelTarget->IsHitted() && damage >= settings.minDamageToDie) {
        PerfectsManager::PerfectReceiveNotify(limbData->perfectTypeOnProjectileCollision, limb->transform->Position(),
                                              levelTarget);
        if (!levelTarget.As<EnemyBoss>()) SoundManager::Instance()->PlaySound(SoundGroupKeys::RandomHitKey());
    }
    ApplyDamage(damage);
    // The extra half turn makes the burst face against the sprite: an angle of 30 becomes 210.
    if (TargetUtility::IsBloodEnabled())
        TargetUtility::TintInk(
            TargetUtility::PlayEffect(EffectKeys::FxBloodSmallBurst, position, RotationAboutZ(angle + 180)),
            levelTarget);
    return damage;
}

void LimbsDamageHandler::HandleLimbExplosion(LevelTargetLimb* limb, float damage) {
    // Has to come before MarkHitted, or the first explosion would be judged as one on a figure
    // already hitted. Without a root body, the target's centre gives the position.
    if (!levelTarget->IsHitted()) {
        const Ref<Rigidbody2D> rootBody = levelTarget->Ragdoll2D()->RootRigidbody();
        SendPerfectReceiveEvent(limb, damage, PerfectType::Boom,
                                rootBody ? Vector3(rootBody->Position(), 0) : levelTarget->CenterPosition());
    }
    levelTarget->MarkHitted();
}

void LimbsDamageHandler::ApplyDamage(float damage) {
    // Each blow is judged alone and nothing is summed: two blows of 30 don't kill where 40 is
    // needed.
    if (damage >= levelTarget->Settings()->minDamageToDie) levelTarget->MarkHitted();
}

bool LimbsDamageHandler::SendPerfectReceiveEvent(const LevelTargetLimb* limb, float damage, PerfectType type,
                                                 Vector3 position) {
    const LevelTargetSettings& settings = *levelTarget->Settings();
    if (damage < settings.minDamageToDie) return false;
    // Until the figure is hitted, any bone can earn a perfect; afterwards only the bones that the
    // settings name for it.
    if (levelTarget->IsHitted() && !settings.IsPerfectsBoneWhenHitted(limb->RootBoneName())) return false;

    PerfectsManager::PerfectReceiveNotify(type, position, levelTarget);
    return true;
}

void LimbsDamageHandler::OfferBlow(const LevelTargetLimb* limb, float damage, PerfectType type) {
    // A blow too weak for a perfect, or on a bone that doesn't count, makes no fall sound.
    if (SendPerfectReceiveEvent(limb, damage, type, limb->transform->Position())) PlayFallSound();
}

}  // namespace Inkvale
