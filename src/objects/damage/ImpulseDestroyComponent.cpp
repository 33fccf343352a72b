/*
 * Takes solid contacts from the notifier, passes tagged ones to the subclass's HandleCollision,
 * and offers DestroyObject for the subclass to call with the impulse it has worked out.
 * DestroyObject decides separately on the sound and on the breaking. The sound cooldown is one
 * flag shared by the whole class, while its delayed reset is scheduled on the instance that played
 * the sound.
 */
#include "objects/damage/ImpulseDestroyComponent.h"

#include <utility>

#include "core/settings/IngameData.h"
#include "engine/base/ClassWide.h"
#include "engine/base/Fields.h"
#include "engine/base/Guid.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/scene/SceneObject.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/scheduling/Scheduler.h"
#include "levels/collisions/CollidableObject.h"
#include "levels/collisions/CollisionNotifier.h"
#include "objects/physical/CommonPhysicalObjectsSettings.h"
#include "objects/physical/PhysicalLevelObject.h"
#include "objects/physical/PhysicalLevelObjectData.h"
#include "presentation/sound/SoundManager.h"

namespace Inkvale {

namespace {

constexpr float MinImpulsForSound = 400;
constexpr float SoundCooldown = 0.05f;

/// All props together play one hit sound at a time.
struct HitSound {
    bool isOnCooldown = false;
};

}  // namespace

void ImpulseDestroyComponent::Fields(FieldVisitor& visit) {
    visit("shouldEnableLogs", shouldEnableLogs);
}

void ImpulseDestroyComponent::Enable() {
    collisionNotifier->OnCustomCollisionEnter2D.Add(
        this, [this](SceneObject*, const Collision2D& collision) { HandleContact(collision.collider); });
}

void ImpulseDestroyComponent::Disable() {
    collisionNotifier->OnCustomCollisionEnter2D.RemoveAll(this);
    // The next line drops this instance's pending reset. Without clearing the flag here, it could
    // stay set and mute later hits.
    ClassWide<HitSound>().isOnCooldown = false;
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
}

void ImpulseDestroyComponent::HandleContact(const Collider2D* other) {
    if (const CollidableObject* tag = other->GetComponent<CollidableObject>()) HandleCollision(*tag);
}

void ImpulseDestroyComponent::DestroyObject(PhysicalLevelObject* physicalLevelObject, float receivedImpuls) {
    const std::string& name = physicalLevelObject->Name();
    if (shouldEnableLogs) CustomDebug::LogFormat("Impuls power is {0} created on object {1}", receivedImpuls, name);
    // Comes before the strength check, so a prop that survives a hard blow is heard too. With a
    // strength of 600, a blow of 450 sounds but does not break, 600 does both, and exactly 400 is
    // silent.
    if (receivedImpuls > MinImpulsForSound) PlayHitSound(physicalLevelObject->PhysicalData(), receivedImpuls);
    if (receivedImpuls < physicalLevelObject->Strength()) return;

    physicalLevelObject->DestroyObject();
    if (shouldEnableLogs) CustomDebug::LogFormat("Object {0} destroyed object {0}", name);
}

void ImpulseDestroyComponent::PlayHitSound(const PhysicalLevelObjectData& kind, float impuls) {
    // Reads the old flag and sets it in one step: the first hit gets false and goes on, and hits
    // during the cooldown get true and leave.
    if (std::exchange(ClassWide<HitSound>().isOnCooldown, true)) return;

    // A kind with no sound key plays nothing, yet the cooldown below still starts.
    if (const std::string key = CommonPhysicalObjectsSettings::GetImpulsSoundKey(kind); !key.empty()) {
        const Guid sound = SoundManager::Instance()->PlaySound(key);
        // The volume can only be set after the start, since it needs the id that PlaySound
        // returns. It depends on both the impulse and the kind of prop.
        SoundManager::Instance()->SetSoundVolume(
            sound, IngameData::Settings().physicalObject->GetImpulsSoundVolume(impuls, kind));
    }
    Scheduler::Instance()->CallMethodWithDelay(
        this, [] { ClassWide<HitSound>().isOnCooldown = false; }, SoundCooldown);
}

}  // namespace Inkvale
