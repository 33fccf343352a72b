/*
 * Sets off a blast when its prop is about to be destroyed. Initialize looks up the blast figures
 * by the prop's data, and Enable subscribes to the prop's OnPreDestroy. The handler gathers the
 * objects in range once and passes the same list first to the enemies and then to the props, and
 * the effect, sound, vibration and camera shake follow.
 */
#include "objects/dynamite/DynamiteExplosion.h"

#include "core/animation/CameraShakeSettings.h"
#include "core/keys/AudioKeys.h"
#include "core/keys/EffectKeys.h"
#include "core/player/PlayerData.h"
#include "core/settings/IngameData.h"
#include "core/vibration/IngameVibrationType.h"
#include "core/vibration/VibrationManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/SkeletonRagdoll2D.h"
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

// Shooters are left out of a blast unless the player's setting allows killing them; no other
// target type is spared.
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
    // Null when the prop's data has no blast; the handler then does nothing. The pointer leads
    // into the settings asset and is not owned here.
    explosionData = IngameData::Settings().dynamiteSettings->TryFindExplosionData(sourceObject->PhysicalData());
}

void DynamiteExplosion::Enable() {
    sourceLevelObject->OnPreDestroy.Add(this, &DynamiteExplosion::Source_OnPreDestroy);
}

void DynamiteExplosion::Disable() {
    sourceLevelObject->OnPreDestroy.RemoveAll(this);
}

void DynamiteExplosion::Source_OnPreDestroy() {
    // A prop that goes because it left the zone makes no blast, and neither does one without blast
    // data.
    if (sourceLevelObject->IsOutOfZone() || !explosionData) return;

    const std::vector<Ref<CollidableObject>> targets = ExplosionUtility::FindExplosibles(
        sourceLevelObject->transform->Position(), *explosionData, sourceLevelObject->MainCollider2D());
    // Enemies come first: breaking a prop can set off another blast inside BlastProps, and by then
    // this blast's enemies have been dealt with.
    ExplodeEnemies(targets);
    ExplosionUtility::BlastProps(targets, sourceLevelObject->transform, *explosionData);

    ObjectEffects::PlayOnceAt(EffectKeys::FxObjectBombExplosion, sourceLevelObject->transform);
    SoundManager::Instance()->PlayOneShot(AudioKeys::Ingame::EXPLODE_1);
    VibrationManager::Play(IngameVibrationType::DynamiteExplosion);
    IngameCamera::Instance()->Shake(IngameData::Settings().cameraShakeSettings->dynamiteExplosion);
}

void DynamiteExplosion::ExplodeEnemies(const std::vector<Ref<CollidableObject>>& targets) {
    std::vector<Ref<Rigidbody2D>> bodiesToPush;
    for (const CollidableObject* tag : targets) {
        if (tag->Type() != CollidableObjectType::EnemyTrigger && tag->Type() != CollidableObjectType::EnemyStand)
            continue;
        LevelTarget* target = tag->Owner<LevelTarget>();
        if (!target || IsSpared(*target)) continue;

        if (!IsRagdoll(*target)) target->ApplyRagdoll();
        // Not a repeat of the test above, as ApplyRagdoll may leave the target without an active
        // ragdoll. Such a target is marked as hit and gets no push.
        if (!IsRagdoll(*target)) {
            target->MarkHitted();
            continue;
        }
        LevelTargetLimbPart* part = tag->GetComponent<LevelTargetLimbPart>();
        // The push goes to the body of the bone that this collider belongs to. A collider without
        // a limb part, or a bone without a body, gets neither the event nor the push.
        const Ref<Rigidbody2D> body = part ? target->Ragdoll2D()->GetRigidbody(part->BoneName()) : nullptr;
        if (!body) continue;

        OnLimbPartExploded.Raise(target, part, *explosionData);
        bodiesToPush.push_back(body);
    }

    ExplosionUtility::ThrowBodies(bodiesToPush, sourceLevelObject->transform, *explosionData);
}

}  // namespace Inkvale
