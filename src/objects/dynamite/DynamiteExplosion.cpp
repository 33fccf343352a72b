#include "objects/dynamite/DynamiteExplosion.h"

#include <algorithm>

#include "core/keys/AudioKeys.h"
#include "core/keys/EffectKeys.h"
#include "core/player/PlayerData.h"
#include "core/settings/IngameData.h"
#include "core/vibration/IngameVibrationType.h"
#include "core/vibration/VibrationManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/SkeletonRagdoll2D.h"
#include "levels/camera/CameraShakeSettings.h"
#include "levels/camera/IngameCamera.h"
#include "levels/collisions/CollidableObject.h"
#include "levels/collisions/CollidableObjectType.h"
#include "levels/collisions/CollisionNotifier.h"
#include "levels/explosions/ExplosionUtility.h"
#include "objects/ObjectEffects.h"
#include "objects/physical/PhysicalLevelObject.h"
#include "objects/physical/PhysicalLevelObjectData.h"
#include "presentation/sound/SoundManager.h"
#include "targets/LevelTarget.h"
#include "targets/LevelTargetType.h"
#include "targets/limbs/LevelTargetLimbPart.h"

namespace Inkvale {

namespace {

/// The nearest so many take part in a blast.
constexpr std::size_t MaxColliders = 128;

bool IsSpared(const LevelTarget& target) {
    return target.Type() == LevelTargetType::Shooter && !PlayerData::IsUaKillingShootersEnabled();
}

bool IsRagdoll(const LevelTarget& target) {
    return target.Ragdoll2D() && target.Ragdoll2D()->IsActive();
}

}  // namespace

void DynamiteExplosion::Initialize(CollisionNotifier* notifier, Rigidbody2D* rigidbody,
                                   PhysicalLevelObject* sourceObject) {
    PhysicalLevelObjectComponent::Initialize(notifier, rigidbody, sourceObject);
    explosionData = IngameData::Settings().dynamiteSettings->TryFindExplosionData(sourceObject->PhysicalData());
}

void DynamiteExplosion::Enable() {
    sourceLevelObject->OnPreDestroy.Add(this, &DynamiteExplosion::Source_OnPreDestroy);
}

void DynamiteExplosion::Disable() {
    sourceLevelObject->OnPreDestroy.RemoveAll(this);
}

void DynamiteExplosion::Source_OnPreDestroy() {
    if (sourceLevelObject->IsOutOfZone() || !explosionData) return;

    const std::vector<Ref<CollidableObject>> targets = FindTargets();
    ExplodeEnemies(targets);
    ExplodeProps(targets);

    ObjectEffects::PlayOnceAt(EffectKeys::FxObjectBombExplosion, sourceLevelObject->transform);
    SoundManager::Instance()->PlayOneShot(AudioKeys::Ingame::EXPLODE_1);
    VibrationManager::Play(IngameVibrationType::DynamiteExplosion);
    IngameCamera::Instance()->Shake(IngameData::Settings().cameraShakeSettings->dynamiteExplosion);
}

std::vector<Ref<CollidableObject>> DynamiteExplosion::FindTargets() {
    Physics2D::OverlapCircleAll(sourceLevelObject->transform->Position(), explosionData->radius,
                                DynamiteSettings::ExplosionMask(), castColliders);
    if (castColliders.size() > MaxColliders) castColliders.resize(MaxColliders);

    std::vector<Ref<CollidableObject>> targets;
    for (const Collider2D* collider : castColliders) {
        if (collider == sourceLevelObject->MainCollider2D()) continue;
        const Ref<CollidableObject> tag = collider->GetComponent<CollidableObject>();
        if (tag && std::ranges::count(DynamiteSettings::ExplosibleTypes, tag->Type()) > 0) targets.push_back(tag);
    }
    return targets;
}

void DynamiteExplosion::ExplodeEnemies(const std::vector<Ref<CollidableObject>>& targets) {
    std::vector<Ref<Rigidbody2D>> bodiesToPush;
    for (const CollidableObject* tag : targets) {
        if (tag->Type() != CollidableObjectType::EnemyTrigger && tag->Type() != CollidableObjectType::EnemyStand)
            continue;
        LevelTarget* target = tag->Owner<LevelTarget>();
        if (!target || IsSpared(*target)) continue;

        if (!IsRagdoll(*target)) target->ApplyRagdoll();
        if (!IsRagdoll(*target)) {
            target->MarkHitted();
            continue;
        }
        LevelTargetLimbPart* part = tag->GetComponent<LevelTargetLimbPart>();
        const Ref<Rigidbody2D> body = part ? target->Ragdoll2D()->GetRigidbody(part->BoneName()) : nullptr;
        if (!body) continue;

        OnLimbPartExploded.Raise(target, part, *explosionData);
        bodiesToPush.push_back(body);
    }

    for (Rigidbody2D* body : bodiesToPush) {
        body->SetVelocity(Vector2());
        body->SetAngularVelocity(0);
        ExplosionUtility::ApplyEnemyForce(body, sourceLevelObject->transform, *explosionData);
    }
}

void DynamiteExplosion::ExplodeProps(const std::vector<Ref<CollidableObject>>& targets) {
    for (const CollidableObject* tag : targets) {
        if (tag->Type() != CollidableObjectType::PhysicalObject) continue;
        PhysicalLevelObject* prop = tag->Owner<PhysicalLevelObject>();
        if (!prop) continue;

        if (prop->Strength() <= explosionData->damage ||
            prop->PhysicalData().type == PhysicalLevelObjectType::Dynamite) {
            prop->DestroyObject();
        } else {
            ExplosionUtility::ApplyForce(prop->GetRigidbody2D(), sourceLevelObject->transform, *explosionData);
        }
    }
}

}  // namespace Inkvale
