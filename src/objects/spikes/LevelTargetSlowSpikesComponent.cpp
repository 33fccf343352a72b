/*
 * Holds a limb in stages: entry adds a record and schedules Pin, Pin fixes the body to the spikes
 * after the delay, and exit undoes whichever stage was reached. All of them share heldLimbs, which
 * has at most one record for a body. Disable empties the list and releases every record.
 */
#include "objects/spikes/LevelTargetSlowSpikesComponent.h"

#include <algorithm>
#include <utility>

#include "core/settings/IngameData.h"
#include "engine/base/Callback.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/scheduling/Scheduler.h"
#include "foundation/scheduling/SchedulerTask.h"
#include "levels/collisions/CollisionNotifier.h"
#include "objects/physical/PhysicalLevelObject.h"
#include "objects/spikes/CommonSpikesSettings.h"
#include "targets/LevelTarget.h"
#include "targets/limbs/LevelTargetLimbPart.h"

namespace Inkvale {

// Serves both stages: before Pin has run the joint is still null, and afterwards the task is
// already spent.
void LevelTargetSlowSpikesComponent::HeldLimb::Release() const {
    Scheduler::Instance()->UnscheduleTask(task);
    Destroy(joint.Get());
}

void LevelTargetSlowSpikesComponent::Enable() {
    LevelTargetCollisionSpikesComponent::Enable();
    hitLevelTargetCollisionNotifier->OnCustomTriggerExit2D.Add(this,
                                                               &LevelTargetSlowSpikesComponent::Notifier_OnTriggerExit);
}

void LevelTargetSlowSpikesComponent::Disable() {
    LevelTargetCollisionSpikesComponent::Disable();
    hitLevelTargetCollisionNotifier->OnCustomTriggerExit2D.RemoveAll(this);
    for (const HeldLimb& limb : std::exchange(heldLimbs, {})) limb.Release();
}

std::vector<LevelTargetSlowSpikesComponent::HeldLimb>::iterator LevelTargetSlowSpikesComponent::FindHeld(
    const Rigidbody2D* body) {
    return std::ranges::find_if(heldLimbs, [body](const HeldLimb& limb) { return limb.body == body; });
}

void LevelTargetSlowSpikesComponent::OnLevelLimbTargetCollision(LevelTarget* target, LevelTargetLimbPart* part) {
    const Ref<Rigidbody2D> body = FindLimbBody(target, part);
    // A body that is already recorded is ignored, so a second entry neither restarts the delay nor
    // leads to a second joint.
    if (!body || FindHeld(body) != heldLimbs.end()) return;

    const CommonSpikesSettings& settings = *IngameData::Settings().commonSpikesSettings;
    // A limb qualifies by its bone name in the settings or by being chopped off, whatever its
    // name.
    if (!settings.AllowSlowLimb(body->Name()) && !target->IsChoppedOffLimb(body->Name())) return;

    const auto pin = Callback<>::Weak(this, [this, body] { Pin(body); });
    heldLimbs.push_back(
        {body, Scheduler::Instance()->CallMethodWithDelay(body, pin, settings.delayForLevelTargetFix), nullptr});
}

void LevelTargetSlowSpikesComponent::Pin(Rigidbody2D* body) {
    // Looked up afresh, because other entries and exits can move the records within the vector
    // while the task waits.
    const auto held = FindHeld(body);
    if (!body || held == heldLimbs.end()) return;

    body->SetVelocity(Vector2());
    body->SetAngularVelocity(0);
    held->joint = sourceLevelObject->sceneObject->AddComponent<FixedJoint2D>();
    // The anchor is given in the strip's local space, at the spot the limb has sunk to by now.
    held->joint->SetAnchor(sourceLevelObject->transform->InverseTransformPoint(body->Position()));
    held->joint->SetConnectedBody(body);
}

void LevelTargetSlowSpikesComponent::Notifier_OnTriggerExit(SceneObject*, Collider2D* other) {
    const LevelTarget* target = FindTarget(other);
    const Rigidbody2D* body = target ? FindLimbBody(target, other->GetComponent<LevelTargetLimbPart>()) : nullptr;
    const auto held = FindHeld(body);
    // Limbs that were never recorded, such as those whose bone is not allowed, end here.
    if (!body || held == heldLimbs.end()) return;

    held->Release();
    heldLimbs.erase(held);
}

}  // namespace Inkvale
