/*
 * Holds the behaviour that bosses share: wearing a skin from the derived class's list, standing as
 * a static body where the stage data says, and being defeated. A stage change schedules
 * `OnStateChanged` after a delay, and the end of the change or of the game cancels it if it is
 * still waiting. Derived classes supply the skins, that hook and their own ragdoll, and this code
 * decides when each is used.
 */
#include "targets/boss/EnemyBossBase.h"

#include "core/settings/IngameData.h"
#include "engine/base/Fields.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonRagdoll2D.h"
#include "engine/skeleton/Slot.h"
#include "engine/text/Format.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/scheduling/Scheduler.h"
#include "levels/data/StageLevelObjectData.h"
#include "targets/LevelTargetComponent.h"
#include "targets/boss/BossLevelSettings.h"
#include "targets/boss/effects/BossSounds.h"
#include "targets/boss/stages/BossHealthBar.h"
#include "targets/boss/stages/StageHealthBarLevelTargetComponent.h"
#include "targets/components/FixedJointLevelTargetComponent.h"
#include "targets/components/HittedLevelTargetComponent.h"
#include "targets/components/LevelTargetImmortalityComponent.h"
#include "targets/components/StandLevelTargetComponent.h"
#include "targets/limbs/LimbPartsImpulsLevelTargetComponent.h"
#include "targets/limbs/LimbsLiquidLevelTargetComponent.h"
#include "targets/ragdoll/ImpulsRagdollApplyLevelTargetComponent.h"
#include "targets/ragdoll/RagdollEffectsComponent.h"

namespace Inkvale {

void EnemyBossBase::Fields(FieldVisitor& visit) {
    LevelTarget::Fields(visit);
    visit("skeletonAnimation", skeletonAnimation);
    visit("currentRenderer", currentRenderer);
    visit("ragdoll2D", ragdoll2D);
    visit("healthBar", healthBar);
    visit("centerRoot", centerRoot);
    visit("stageChangeRoot", stageChangeRoot);
    visit("limbsRoot", limbsRoot);
}

void EnemyBossBase::StartGame(GameMode mode, WeaponType weaponType, Transform* levelTransform) {
    LevelTarget::StartGame(mode, weaponType, levelTransform);
    // A boss that is played again must not count as defeated, since `AllowVisualizeDamage` returns
    // this flag.
    isDefeated = false;
}

void EnemyBossBase::FinishGame() {
    // Cancels everything scheduled for this object, the stage change task among it, so the handle
    // is dropped as well.
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    stageChangeTask = nullptr;
    LevelTarget::FinishGame();
}

void EnemyBossBase::StartStageChange(const StageLevelObjectData& data, int stage) {
    LevelTarget::StartStageChange(data, stage);
    stageChangeTask = Scheduler::Instance()->CallMethodWithDelay(
        this, &EnemyBossBase::OnStateChanged, IngameData::Settings().bossLevelSettings->objectFreeFallDelay);
}

void EnemyBossBase::FinishStageChange(int stage) {
    // The member is emptied in the same step, so one task is not handed to the scheduler twice.
    Scheduler::Instance()->UnscheduleTask(std::exchange(stageChangeTask, nullptr));
    LevelTarget::FinishStageChange(stage);
}

// The boss is placed directly, without any flight, and its body made static after the base class
// has done its part.
void EnemyBossBase::ReturnToStage(const StageLevelObjectData& data, int stage) {
    LevelTarget::ReturnToStage(data, stage);
    SetupStageData();
}

// Both flags are set before the defeat event, so listeners already see a defeated boss. The skin
// with bounding boxes is worn only while the ragdoll is applied and the event runs; then the
// former skin returns.
void EnemyBossBase::MarkDefeated() {
    isHitted = true;
    isDefeated = true;

    Skeleton* skeleton = skeletonAnimation->GetSkeleton();
    const SkinPointer wornSkin = skeleton->GetSkin();
    skeleton->SetSkin(SkinWithBoundingBoxesName());
    ApplyRagdoll();
    InvokeDefeatEvent();
    skeleton->SetSkin(wornSkin);
    // Advancing by zero refreshes the pose for the restored skin without moving the animation on
    // in time.
    skeletonAnimation->Advance(0);
}

// Exactly one of the two roots is switched on by each call.
void EnemyBossBase::SetLimbsEnabled(bool isEnabled) {
    limbsRoot->SetActive(isEnabled);
    stageChangeRoot->SetActive(!isEnabled);
}

void EnemyBossBase::SetSlotsColor(Color color) {
    for (Slot& slot : skeletonAnimation->GetSkeleton()->Slots()) slot.color = color;
}

// `damageHandler` takes the fifth place, after the liquid and before the fixed joint; a derived
// class appends the rest of its components behind this list.
LevelTarget::Components EnemyBossBase::CreateCommonComponents(
    std::shared_ptr<LevelTargetComponent> damageHandler) const {
    return {
        Make<StandLevelTargetComponent>(standColliders),
        Make<HittedLevelTargetComponent>(),
        Make<LimbPartsImpulsLevelTargetComponent>(limbsParts),
        Make<LimbsLiquidLevelTargetComponent>(),
        std::move(damageHandler),
        Make<FixedJointLevelTargetComponent>(),
        Make<ImpulsRagdollApplyLevelTargetComponent>(),
        Make<RagdollEffectsComponent>(),
        Make<BossSounds>(),
        Make<LevelTargetImmortalityComponent>(),
        Make<StageHealthBarLevelTargetComponent>(healthBar),
    };
}

void EnemyBossBase::ApplySkin(int skinIndex) {
    // With three skins, 0 to 2 are valid; -1 and 3 are logged and change nothing.
    if (skinIndex < 0 || skinIndex >= std::ssize(AvailableSkins())) {
        CustomDebug::LogFormat("Cannot apply skin. Index is less than collection size. Index : {0}", skinIndex);
        return;
    }

    const std::string& name = AvailableSkins()[skinIndex];
    const SkinPointer skin = skeletonAnimation->skeletonData->FindSkin(name);
    if (!skin) {
        CustomDebug::LogFormat("Cannot find skin. Index : {0}, name : {1}", skinIndex, name);
        return;
    }
    // This also runs before every stroke, and starting afresh would wipe the clips that play.
    if (skin == skeletonAnimation->GetSkeleton()->GetSkin()) return;

    // The skeleton is built anew here, so it is fetched again on the following lines and no
    // pointer to it is kept across this call.
    skeletonAnimation->Initialize(true);
    skeletonAnimation->GetSkeleton()->SetSkin(skin);
    // The slots still need the attachments of the new skin, which going back to the setup pose
    // gives them.
    skeletonAnimation->GetSkeleton()->SetSlotsToSetupPose();
    skeletonAnimation->Advance(0);
}

// Has the same range as `ApplySkin`, but throws, so that bad content is refused when checked and
// not merely logged in play.
void EnemyBossBase::CheckSkinIndex(int skinIndex) const {
    if (skinIndex < 0 || skinIndex >= std::ssize(AvailableSkins()))
        throw ContentError(Format("the boss has no skin {0}", skinIndex));
}

void EnemyBossBase::PlaceAtStage() {
    transform->SetPosition(currentStageData->position);
    transform->SetEulerAngles(currentStageData->rotation);
}

void EnemyBossBase::SetupStageData() {
    PlaceAtStage();
    // A boss without a stand body is only placed.
    if (Rigidbody2D* body = StandRigidbody()) body->SetBodyType(RigidbodyType2D::Static);
}

}  // namespace Inkvale
