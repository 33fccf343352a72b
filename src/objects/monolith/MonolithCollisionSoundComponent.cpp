/*
 * Collision events record whether the prop touches a wall, and the fixed update combines that flag
 * with the prop's speed to start or stop a looping sound. soundGuid ties the two together: it
 * names the loop that was started last, and each stop goes through it. In a bonus level nothing is
 * subscribed, so the flag stays false and no sound starts.
 */
#include "objects/monolith/MonolithCollisionSoundComponent.h"

#include "core/level/ILevelEnvironment.h"
#include "core/level/LevelContext.h"
#include "core/lifecycle/BehaviourLifecycle.h"
#include "core/services/GameServices.h"
#include "engine/base/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "levels/collisions/CollidableObject.h"
#include "levels/collisions/CollidableObjectType.h"
#include "levels/collisions/CollisionNotifier.h"
#include "presentation/sound/SoundManager.h"

namespace Inkvale {

namespace {

// One limit serves both ways. A prop at 2.5 starts the loop, at exactly 2 the sound stays as it
// was, and at 1.9 it stops.
constexpr float VelocityMagnitudeToStopSound = 2.0f;

// A collider without a tag counts as no wall.
bool IsMonolith(const Collision2D& collision) {
    const CollidableObject* tag = collision.collider->GetComponent<CollidableObject>();
    return tag && tag->Type() == CollidableObjectType::Monolith;
}

}  // namespace

void MonolithCollisionSoundComponent::Fields(FieldVisitor& visit) {
    visit("soundKey", soundKey);
}

void MonolithCollisionSoundComponent::Enable() {
    if (GameServices::Instance()->LevelEnvironment()->Context()->isBonusLevel) return;

    collisionNotifier->OnCustomCollisionEnter2D.Add(this, &MonolithCollisionSoundComponent::Notifier_OnCollisionEnter);
    collisionNotifier->OnCustomCollisionExit2D.Add(this, &MonolithCollisionSoundComponent::Notifier_OnCollisionExit);
    BehaviourLifecycle::OnFixedUpdate.Add(this, &MonolithCollisionSoundComponent::BehaviourLifecycle_OnFixedUpdate);
}

void MonolithCollisionSoundComponent::Disable() {
    collisionNotifier->OnCustomCollisionEnter2D.RemoveAll(this);
    collisionNotifier->OnCustomCollisionExit2D.RemoveAll(this);
    BehaviourLifecycle::OnFixedUpdate.RemoveAll(this);
    // The fixed update that would stop the loop is already unsubscribed here, so without this the
    // sound would play on.
    if (isObjectOnMonolith) LeaveMonolith();
}

void MonolithCollisionSoundComponent::LeaveMonolith() {
    // The flag must fall together with the sound, or the next fixed step could start the loop
    // again.
    isObjectOnMonolith = false;
    SoundManager::Instance()->StopSound(soundGuid);
}

void MonolithCollisionSoundComponent::Notifier_OnCollisionEnter(SceneObject*, const Collision2D& collision) {
    // The blow may have broken the prop earlier in this very event.
    if (IsMonolith(collision) && rigidbody2D->IsSimulated()) isObjectOnMonolith = true;
}

void MonolithCollisionSoundComponent::Notifier_OnCollisionExit(SceneObject*, const Collision2D& collision) {
    if (IsMonolith(collision)) LeaveMonolith();
}

void MonolithCollisionSoundComponent::BehaviourLifecycle_OnFixedUpdate() {
    if (!isObjectOnMonolith) return;

    SoundManager& sounds = *SoundManager::Instance();
    const float speed = glm::length(rigidbody2D->Velocity());
    // Without the IsActive check, each step above the limit would start another loop and overwrite
    // the guid by which the last one can be stopped.
    if (speed > VelocityMagnitudeToStopSound && !sounds.IsActive(soundGuid)) {
        soundGuid = sounds.PlaySound(soundKey, 1.0f, true);
    } else if (speed < VelocityMagnitudeToStopSound) {
        // The flag stays set, so a prop that speeds up again while still on the wall gets its
        // sound back.
        sounds.StopSound(soundGuid);
    }
}

}  // namespace Inkvale
