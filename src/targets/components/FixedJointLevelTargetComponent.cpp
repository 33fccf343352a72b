/*
 * Joins the figure to the first of its linked objects with a physics joint, which goes when the
 * ragdoll is due or on Disable. The linked object is also kept, so that a change of the figure's
 * immortality can stop or start it.
 */
#include "targets/components/FixedJointLevelTargetComponent.h"

#include "engine/physics/FixedJoint2D.h"
#include "engine/scene/SceneObject.h"
#include "levels/model/LevelObject.h"
#include "targets/LevelTarget.h"

namespace Inkvale {

void FixedJointLevelTargetComponent::Initialize(LevelTarget* target) {
    LevelTargetComponent::Initialize(target);
    target->OnLinksSet.AddOnce(this, &FixedJointLevelTargetComponent::LevelTarget_OnLinksSet);
    target->OnShouldApplyRagdoll.AddOnce(this, &FixedJointLevelTargetComponent::BreakJoint);
}

void FixedJointLevelTargetComponent::Disable() {
    levelTarget->OnLinksSet.RemoveAll(this);
    levelTarget->OnShouldApplyRagdoll.RemoveAll(this);
    levelTarget->OnShouldSetImmortal.RemoveAll(this);
    BreakJoint();
    linkedObject = nullptr;
}

void FixedJointLevelTargetComponent::BreakJoint() {
    // The exchange empties the member too, so a second call has no old joint to destroy and the
    // next links get a new one.
    Destroy(std::exchange(fixedJoint2D, nullptr));
}

void FixedJointLevelTargetComponent::LevelTarget_OnLinksSet(const std::vector<Ref<LevelObject>>& linkedObjects) {
    if (linkedObjects.empty() || !linkedObjects.front()) return;

    linkedObject = linkedObjects.front();
    // A joint that is still there is kept and only connected to the new object.
    if (!fixedJoint2D) fixedJoint2D = levelTarget->sceneObject->AddComponent<FixedJoint2D>();
    fixedJoint2D->SetConnectedBody(linkedObject->GetRigidbody2D());
    levelTarget->OnShouldSetImmortal.AddOnce(this, &FixedJointLevelTargetComponent::LevelTarget_OnShouldSetImmortal);
}

void FixedJointLevelTargetComponent::LevelTarget_OnShouldSetImmortal(bool isImmortal) {
    if (!linkedObject) return;

    // Movement stops before the body leaves the simulation, and starts only once it is back in.
    if (isImmortal) linkedObject->StopMoving();
    linkedObject->SetRigidbodySimulated(!isImmortal);
    if (!isImmortal) linkedObject->StartMoving();
}

}  // namespace Inkvale
