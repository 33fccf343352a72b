/*
 * Runs a drop's life from Initialize to Deinitialize. Touching a monolith starts one delayed task,
 * leaving it cancels the task, and when the delay runs out OnShouldDestroy is raised. The drop
 * does not destroy itself; that is left to the subscriber.
 */
#include "shooting/weapons/AcidDrop.h"

#include "engine/base/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Transform.h"
#include "foundation/effects/EffectHandler.h"
#include "foundation/scheduling/Scheduler.h"
#include "levels/collisions/CollidableObject.h"
#include "levels/collisions/CollidableObjectType.h"
#include "levels/collisions/CollisionNotifier.h"
#include "presentation/effects/EffectManager.h"

namespace Inkvale {

namespace {

// Colliders without a CollidableObject count as no monolith.
bool IsMonolith(const Collider2D& collider) {
    const Ref<CollidableObject> collidable = collider.GetComponent<CollidableObject>();
    return collidable && collidable->Type() == CollidableObjectType::Monolith;
}

}  // namespace

void AcidDrop::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("collisionNotifier", collisionNotifier);
    visit("mainRigidbody2D", mainRigidbody2D);
}

void AcidDrop::Initialize(float delayOnMonolith, const std::string& effectKey) {
    destroyDelayOnMonolith = delayOnMonolith;
    collisionNotifier->OnCustomCollisionEnter2D.Add(this, &AcidDrop::Notifier_OnCollisionEnter);
    collisionNotifier->OnCustomTriggerExit2D.Add(this, &AcidDrop::Notifier_OnTriggerExit);
    effectHandler = EffectManager::Instance()->CreateSystem(effectKey, true, {}, {}, transform, TransformMode::Local);
    // The effect may be missing, and the drop then works without it.
    if (effectHandler) effectHandler->transform->SetLocalScale(1);
}

void AcidDrop::Deinitialize() {
    collisionNotifier->OnCustomCollisionEnter2D.RemoveAll(this);
    collisionNotifier->OnCustomTriggerExit2D.RemoveAll(this);
    ResetDestoryTask();
    effectHandler.ReturnToPool();
    // Drops the subscribers too, so a drop that is initialized again needs new ones.
    OnShouldDestroy.Clear();
}

void AcidDrop::AddForce(Vector2 value) {
    mainRigidbody2D->AddForce(value, ForceMode2D::Impulse);
}

void AcidDrop::ResetDestoryTask() {
    // InstanceIfExist keeps a late clean-up from needing a scheduler that is already gone.
    if (auto* scheduler = Scheduler::InstanceIfExist()) scheduler->UnscheduleAllMethodForTarget(this);
    // A null task is what lets the next contact start a new countdown.
    destroyTask = nullptr;
}

void AcidDrop::AskToBeDestroyed() {
    OnShouldDestroy.Raise(this);
    ResetDestoryTask();
}

void AcidDrop::Notifier_OnCollisionEnter(SceneObject*, const Collision2D& collision) {
    // A running countdown is not restarted. With a delay of 2 seconds, a second contact after 1.5
    // still leaves the end at 2.
    if (destroyTask || !IsMonolith(*collision.collider)) return;
    destroyTask = Scheduler::Instance()->CallMethodWithDelay(this, &AcidDrop::AskToBeDestroyed, destroyDelayOnMonolith);
}

void AcidDrop::Notifier_OnTriggerExit(SceneObject*, Collider2D* other) {
    if (IsMonolith(*other)) ResetDestoryTask();
}

}  // namespace Inkvale
