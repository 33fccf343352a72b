/*
 * Hits a figure once when a limb enters the zone: ragdoll, hit mark, perfect notice, optional
 * blood and sound. The base class owns the trigger subscription and calls OnLevelTargetCollision
 * for each entry. Stage events, heard from Initialize until Disable, keep the flag that shields a
 * boss during a stage change.
 */
#include "objects/spikes/DamageSpikesComponent.h"

#include "core/keys/EffectKeys.h"
#include "core/keys/SoundGroupKeys.h"
#include "core/player/PlayerData.h"
#include "core/services/GameServices.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/SkeletonRagdoll2D.h"
#include "levels/collisions/CollisionNotifier.h"
#include "levels/controllers/ILevelControllerService.h"
#include "levels/controllers/LevelStageController.h"
#include "levels/perfects/PerfectType.h"
#include "levels/perfects/PerfectsManager.h"
#include "objects/ObjectEffects.h"
#include "objects/physical/PhysicalLevelObject.h"
#include "objects/spikes/Spikes.h"
#include "presentation/sound/SoundManager.h"
#include "targets/LevelTarget.h"

namespace Inkvale {

void DamageSpikesComponent::Initialize(CollisionNotifier* notifier, Rigidbody2D* rigidbody,
                                       PhysicalLevelObject* sourceObject) {
    LevelTargetCollisionSpikesComponent::Initialize(notifier, rigidbody, sourceObject);
    stageController = GameServices::Instance()->LevelControllerService()->Stage();
    stageController->OnStartChangeStage.AddOnce(this, &DamageSpikesComponent::Stage_OnStartChangeStage);
    stageController->OnFinishChangeStage.AddOnce(this, &DamageSpikesComponent::Stage_OnFinishChangeStage);
    isLevelStageChanging = false;
}

void DamageSpikesComponent::Disable() {
    if (stageController) {
        stageController->OnStartChangeStage.RemoveAll(this);
        stageController->OnFinishChangeStage.RemoveAll(this);
    }
    LevelTargetCollisionSpikesComponent::Disable();
}

void DamageSpikesComponent::OnLevelTargetCollision(LevelTarget* target) {
    // Every limb of a figure can bring it here, so the hit mark keeps the effects to one round. A
    // shielded boss is left unmarked, and a new entry after the stage change can still hit it.
    if (target->IsHitted() || (target->IsBoss() && isLevelStageChanging)) return;

    target->ApplyRagdoll();
    target->MarkHitted();
    PerfectsManager::PerfectReceiveNotify(PerfectType::SpikesEnter, target->transform->Position(), target);
    if (const Ref<Spikes> spikes = sourceLevelObject.As<Spikes>()) target->currentEnteredSpikes.push_back(spikes);

    if (GameServices::Instance()->PlayerStatisticService()->PlayerData()->IsBloodEnabled()) PlayBlood(*target);
    SoundManager::Instance()->PlaySound(SoundGroupKeys::RandomLimbChopOffKey());
}

void DamageSpikesComponent::PlayBlood(const LevelTarget& target) const {
    const SkeletonRagdoll2D* ragdoll = target.Ragdoll2D();
    const Vector3 position =
        ragdoll && ragdoll->IsActive() ? ragdoll->EstimatedSkeletonPosition() : target.transform->Position();

    Transform* strip = sourceLevelObject->transform;
    // Only the distance along the strip is kept: a figure at local (3, 2) bleeds at local (3, 0),
    // on the strip's own axis. Going through local space and back makes this hold for a rotated
    // strip too.
    const Vector3 onStrip(strip->InverseTransformPoint(position).x, 0, 0);
    ObjectEffects::PlayOnce(EffectKeys::FxBloodSpikes, strip->TransformPoint(onStrip), strip->Rotation(), strip);
}

}  // namespace Inkvale
