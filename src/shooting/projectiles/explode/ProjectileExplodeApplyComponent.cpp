/*
 * Carries out a rocket's explosion once the shared OnShouldExplode event names its projectile. It
 * gathers everything in reach, topples and throws the figures, then blasts the props, and finishes
 * with effect, sound, vibration and camera shake. Other components learn about toppled figures and
 * severed limbs through two static events.
 */
#include "shooting/projectiles/explode/ProjectileExplodeApplyComponent.h"

#include "core/animation/CameraShakeSettings.h"
#include "core/settings/IngameData.h"
#include "core/vibration/VibrationManager.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/skeleton/SkeletonRagdoll2D.h"
#include "levels/camera/IngameCamera.h"
#include "levels/collisions/CollidableObject.h"
#include "levels/explosions/ExplosionUtility.h"
#include "presentation/sound/SoundManager.h"
#include "shooting/ColorTypesSolutions.h"
#include "shooting/projectiles/Projectile.h"
#include "shooting/projectiles/ProjectileEffects.h"
#include "shooting/projectiles/explode/ProjectileExplodeOnCollisionComponent.h"
#include "targets/LevelTarget.h"
#include "targets/boss/EnemyBoss.h"
#include "targets/limbs/LevelTargetLimbPart.h"
#include "targets/settings/LevelTargetSettings.h"

namespace Inkvale {
namespace {

// Puts the figure into ragdoll before announcing it, so listeners see the state after the fall. A
// boss whose ragdoll stays inactive is not marked as hit, but it is announced all the same.
void Topple(LevelTarget* target) {
    target->ApplyRagdoll();
    // A figure that will not fall is killed where it stands.
    if (dynamic_cast<EnemyBoss*>(target) == nullptr && !target->Ragdoll2D()->IsActive()) target->MarkHitted();
    ProjectileExplodeApplyComponent::OnLevelTargetExploded.Raise(target);
}

}  // namespace

bool ProjectileExplodeApplyComponent::Spares(const Projectile& rocket, const LevelTarget& target) {
    // All three conditions must hold: a rocket of another type never spares anyone, and a pet's
    // rocket spares only shooters, and only while CanHitShooter is false.
    return rocket.Type() == ProjectileType::PetRocket && target.Type() == LevelTargetType::Shooter &&
           !ColorTypesSolutions::CanHitShooter();
}

ProjectileExplodeApplyComponent::ProjectileExplodeApplyComponent(KeyFunction vfxKeyOnExplodeFunc,
                                                                 KeyFunction sfxKeyOnExplodeFunc)
    : vfxKeyOnExplodeFunc(std::move(vfxKeyOnExplodeFunc)), sfxKeyOnExplodeFunc(std::move(sfxKeyOnExplodeFunc)) {}

void ProjectileExplodeApplyComponent::Initialize(Projectile* mainProjectileValue, WeaponType type) {
    ProjectileComponent::Initialize(mainProjectileValue, type);
    // Looked up anew for each flight by projectile type. When nothing is found the pointer stays
    // null, and the handler below then ignores the explosion entirely.
    explosionData = IngameData::Settings().dynamiteSettings->TryFindExplosionData(mainProjectile->Type());
    ProjectileExplodeOnCollisionComponent::OnShouldExplode.Add(
        this, &ProjectileExplodeApplyComponent::ProjectileExplodeOnCollisionComponent_OnShouldExplode);
}

void ProjectileExplodeApplyComponent::Deinitialize() {
    ProjectileExplodeOnCollisionComponent::OnShouldExplode.RemoveAll(this);
    ProjectileComponent::Deinitialize();
}

void ProjectileExplodeApplyComponent::ProjectileExplodeOnCollisionComponent_OnShouldExplode(Projectile* projectile,
                                                                                            CollidableObject*) {
    // The event is static and reaches this component for every rocket that goes off, so explosions
    // of other projectiles have to be filtered out.
    if (projectile != mainProjectile || explosionData == nullptr) return;

    // Figures and props are both taken from this one search, made before anything has been moved
    // by the blast.
    const Collidables reached = ExplosionUtility::FindExplosibles(mainProjectile->CurrentPosition(), *explosionData);
    BlastTargets(reached);
    ExplosionUtility::BlastProps(reached, mainProjectile->transform, *explosionData);

    ProjectileEffects::PlayOn(vfxKeyOnExplodeFunc(), *mainProjectile);
    SoundManager::Instance()->PlayOneShot(sfxKeyOnExplodeFunc());
    VibrationManager::Play(IngameVibrationType::DynamiteExplosion);
    IngameCamera::Instance()->Shake(IngameData::Settings().cameraShakeSettings->dynamiteExplosion);
}

void ProjectileExplodeApplyComponent::BlastTargets(const Collidables& reached) const {
    std::vector<Ref<Rigidbody2D>> bodies;
    // The list may hold several parts of one figure. With three limbs in reach, the first topples
    // the figure, and the other two find the ragdoll active and only add their bodies.
    for (const auto& collidable : reached) {
        const auto target = collidable->Owner<LevelTarget>();
        if (!target || Spares(*mainProjectile, *target)) continue;
        if (!target->Ragdoll2D()->IsActive()) Topple(target);

        // A collidable that is no limb part can still topple its figure, but it has no bone to
        // look up and so adds no body to throw.
        const auto part = collidable->GetComponent<LevelTargetLimbPart>();
        const Ref<Rigidbody2D> body = part ? target->Ragdoll2D()->GetRigidbody(part->BoneName()) : nullptr;
        if (!body) continue;
        // Only bones with limb data are chopped off. The largest float is passed as the force, so
        // no finite threshold can exceed it.
        if (target->Settings()->IsLimbDataExists(part->BoneName()))
            OnShouldChopOffLimb.Raise(target, std::numeric_limits<float>::max(), part->BoneName());
        bodies.push_back(body);
    }
    // The bodies are thrown together after the loop, when every figure that was reached has
    // already been toppled.
    ExplosionUtility::ThrowBodies(bodies, mainProjectile->transform, *explosionData);
}

}  // namespace Inkvale
