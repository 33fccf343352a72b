#include "shooting/projectiles/explode/ProjectileExplodeApplyComponent.h"

#include "core/settings/IngameData.h"
#include "core/vibration/VibrationManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/skeleton/SkeletonRagdoll2D.h"
#include "levels/camera/CameraShakeSettings.h"
#include "levels/camera/IngameCamera.h"
#include "levels/collisions/CollidableObject.h"
#include "levels/explosions/ExplosionUtility.h"
#include "objects/physical/PhysicalLevelObject.h"
#include "objects/physical/PhysicalLevelObjectData.h"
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

constexpr std::size_t maxReachedColliders = 128;

void Topple(LevelTarget* target) {
    target->ApplyRagdoll();
    // A figure that will not fall is killed where it stands.
    if (dynamic_cast<EnemyBoss*>(target) == nullptr && !target->Ragdoll2D()->IsActive()) target->MarkHitted();
    ProjectileExplodeApplyComponent::OnLevelTargetExploded.Raise(target);
}

}  // namespace

bool ProjectileExplodeApplyComponent::Spares(const Projectile& rocket, const LevelTarget& target) {
    return rocket.Type() == ProjectileType::PetRocket && target.Type() == LevelTargetType::Shooter &&
           !ColorTypesSolutions::CanHitShooter();
}

ProjectileExplodeApplyComponent::ProjectileExplodeApplyComponent(KeyFunction vfxKeyOnExplodeFunc,
                                                                 KeyFunction sfxKeyOnExplodeFunc)
    : vfxKeyOnExplodeFunc(std::move(vfxKeyOnExplodeFunc)), sfxKeyOnExplodeFunc(std::move(sfxKeyOnExplodeFunc)) {}

void ProjectileExplodeApplyComponent::Initialize(Projectile* mainProjectileValue, WeaponType type) {
    ProjectileComponent::Initialize(mainProjectileValue, type);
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
    if (projectile != mainProjectile || explosionData == nullptr) return;

    const Collidables reached = FindInRadius();
    BlastTargets(reached);
    BlastProps(reached);

    ProjectileEffects::PlayOn(vfxKeyOnExplodeFunc(), *mainProjectile);
    SoundManager::Instance()->PlayOneShot(sfxKeyOnExplodeFunc());
    VibrationManager::Play(IngameVibrationType::DynamiteExplosion);
    IngameCamera::Instance()->Shake(IngameData::Settings().cameraShakeSettings->dynamiteExplosion);
}

ProjectileExplodeApplyComponent::Collidables ProjectileExplodeApplyComponent::FindInRadius() const {
    std::vector<Ref<Collider2D>> colliders;
    Physics2D::OverlapCircleAll(mainProjectile->CurrentPosition(), explosionData->radius,
                                DynamiteSettings::ExplosionMask(), colliders);
    if (colliders.size() > maxReachedColliders) colliders.resize(maxReachedColliders);

    Collidables reached;
    for (const auto& collider : colliders) {
        const auto collidable = collider->GetComponent<CollidableObject>();
        if (collidable && std::ranges::count(DynamiteSettings::ExplosibleTypes, collidable->Type()) > 0)
            reached.push_back(collidable);
    }
    return reached;
}

void ProjectileExplodeApplyComponent::BlastTargets(const Collidables& reached) const {
    std::vector<Ref<Rigidbody2D>> bodies;
    for (const auto& collidable : reached) {
        const auto target = collidable->Owner<LevelTarget>();
        if (!target || Spares(*mainProjectile, *target)) continue;
        if (!target->Ragdoll2D()->IsActive()) Topple(target);

        const auto part = collidable->GetComponent<LevelTargetLimbPart>();
        const Ref<Rigidbody2D> body = part ? target->Ragdoll2D()->GetRigidbody(part->BoneName()) : nullptr;
        if (!body) continue;
        if (target->Settings()->IsLimbDataExists(part->BoneName()))
            OnShouldChopOffLimb.Raise(target, std::numeric_limits<float>::max(), part->BoneName());
        bodies.push_back(body);
    }
    for (const auto& body : bodies) {
        body->SetVelocity({});
        body->SetAngularVelocity(0);
        ExplosionUtility::ApplyEnemyForce(body, mainProjectile->transform, *explosionData);
    }
}

void ProjectileExplodeApplyComponent::BlastProps(const Collidables& reached) const {
    for (const auto& collidable : reached) {
        if (collidable->Type() != CollidableObjectType::PhysicalObject) continue;
        const auto prop = collidable->Owner<PhysicalLevelObject>();
        if (!prop) continue;
        if (prop->Strength() <= explosionData->damage ||
            prop->PhysicalData().type == PhysicalLevelObjectType::Dynamite) {
            prop->DestroyObject();
        } else {
            ExplosionUtility::ApplyForce(prop->GetRigidbody2D(), mainProjectile->transform, *explosionData);
        }
    }
}

}  // namespace Inkvale
