/*
 * Plays one of four knocks, picked at random, when a collision begins and the prop was fast enough
 * in the frame before.
 */
#include "objects/monolith/MonolithHitSound.h"

#include <array>

#include "core/keys/AudioKeys.h"
#include "core/settings/IngameData.h"
#include "engine/base/Random.h"
#include "levels/collisions/CollisionNotifier.h"
#include "levels/physics/PreviousFrameRigidbody2D.h"
#include "objects/physical/CommonPhysicalObjectsSettings.h"
#include "objects/physical/PhysicalLevelObject.h"
#include "presentation/sound/SoundManager.h"

namespace Inkvale {

namespace {

constexpr std::array HitSoundKeys{AudioKeys::Ingame::SPHEREWOODHIT01, AudioKeys::Ingame::SPHEREWOODHIT02,
                                  AudioKeys::Ingame::SPHEREWOODHIT03, AudioKeys::Ingame::SPHEREWOODHIT04};

}  // namespace

void MonolithHitSound::Enable() {
    collisionNotifier->OnCustomCollisionEnter2D.Add(this, &MonolithHitSound::Notifier_OnCollisionEnter);
}

void MonolithHitSound::Disable() {
    collisionNotifier->OnCustomCollisionEnter2D.RemoveAll(this);
}

void MonolithHitSound::Notifier_OnCollisionEnter() {
    // By the time the event arrives the blow may have changed the body's velocity, so the previous
    // frame's speed is the one that tells how hard it struck.
    const float speed = glm::length(sourceLevelObject->GetPreviousFrameRigidbody2D()->Velocity());
    if (speed < IngameData::Settings().physicalObject->velocityForHitSound) return;

    // The bound comes from the array's size, so a key added to HitSoundKeys joins the draw by
    // itself.
    SoundManager::Instance()->PlayOneShot(HitSoundKeys[Random::Range(0, static_cast<int>(HitSoundKeys.size()))]);
}

}  // namespace Inkvale
