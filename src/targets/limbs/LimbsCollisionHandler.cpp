/*
 * Keeps a subclass subscribed to the contacts of a figure's limbs and silences it for a set time
 * after the figure is pulled. A pull unsubscribes at once and schedules SubscribeToLimbs to run
 * again later.
 */
#include "targets/limbs/LimbsCollisionHandler.h"

#include "core/enums/WeaponType.h"
#include "core/settings/FindRow.h"
#include "core/settings/GameModesInfo.h"
#include "core/settings/IngameData.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/scheduling/Scheduler.h"
#include "levels/model/LevelObject.h"
#include "shooting/weapons/ProjectilePullThrowComponent.h"
#include "shooting/weapons/settings/BoltreachGravitygunSettings.h"
#include "targets/LevelTarget.h"
#include "targets/limbs/LevelTargetLimb.h"

namespace Inkvale {

void LimbsCollisionHandler::Enable() {
    SubscribeToLimbs();
    ProjectilePullThrowComponent::OnObjectPull.Add(this, &LimbsCollisionHandler::PullThrow_OnObjectPull);
}

void LimbsCollisionHandler::Disable() {
    UnsubscribeFromLimbs();
    ProjectilePullThrowComponent::OnObjectPull.RemoveAll(this);
    // Without this, a pending restore would subscribe to the limbs again after the handler was
    // disabled.
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    restoreTask = nullptr;
}

void LimbsCollisionHandler::SubscribeToLimbs() {
    restoreTask = nullptr;
    for (LevelTargetLimb* limb : levelTarget->Limbs())
        limb->OnCollidableObjectHitted.Add(this, &LimbsCollisionHandler::HandleCollidableObjectCollision);
}

void LimbsCollisionHandler::UnsubscribeFromLimbs() {
    for (LevelTargetLimb* limb : levelTarget->Limbs()) limb->OnCollidableObjectHitted.RemoveAll(this);
}

void LimbsCollisionHandler::PullThrow_OnObjectPull(LevelObject* pulled, Rigidbody2D*) {
    // The event is static, so pulls of other objects arrive here too.
    if (pulled != levelTarget) return;

    const auto* gun = dynamic_cast<BoltreachGravitygunSettings*>(
        IngameData::Settings().modesInfo->GetSettings(WeaponType::BoltreachGravitygun).Get());
    UnsubscribeFromLimbs();
    // A second pull restarts the wait: with a duration of 1 second and pulls at 0 and 0.6,
    // contacts return at 1.6. If the first task stayed, it would subscribe at 1 already.
    Scheduler::Instance()->UnscheduleTask(restoreTask);
    restoreTask = Scheduler::Instance()->CallMethodWithDelay(
        this, &LimbsCollisionHandler::SubscribeToLimbs,
        ValueOf(gun, &BoltreachGravitygunSettings::disableCollisionDurationAfterPull));
}

}  // namespace Inkvale
