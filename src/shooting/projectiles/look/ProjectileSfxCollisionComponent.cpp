/*
 * Plays the sounds of a flight's contacts, which arrive by two routes. OnCollisionEnter handles
 * ricochets and figures, and Hit_OnTriggerEnter handles figures met by the optional second relay.
 * Both pass figures to SoundHit, whose list lets each one sound once until the next Initialize.
 */
#include "shooting/projectiles/look/ProjectileSfxCollisionComponent.h"

#include "core/keys/SoundGroupKeys.h"
#include "core/settings/IngameData.h"
#include "levels/collisions/CollidableObject.h"
#include "presentation/sound/SoundManager.h"
#include "shooting/skins/ProjectileSkinsSettings.h"
#include "targets/LevelTarget.h"

namespace Inkvale {

void ProjectileSfxCollisionComponent::Initialize(Projectile* mainProjectileValue, WeaponType type) {
    ProjectileCollisionComponent::Initialize(mainProjectileValue, type);
    // Emptied for each flight, or a figure hit in the last one would stay silent in this one.
    heard.clear();
    if (hitNotifier) hitNotifier->Listen(this, &ProjectileSfxCollisionComponent::Hit_OnTriggerEnter);
}

void ProjectileSfxCollisionComponent::Deinitialize() {
    if (hitNotifier) hitNotifier->Stop(this);
    ProjectileCollisionComponent::Deinitialize();
}

void ProjectileSfxCollisionComponent::OnCollisionEnter(CollidableObject* collidableObject) {
    // An empty list means no ricochet sound, and a type listed twice gives a count of 2 but still
    // one sound.
    if (std::ranges::count(typesToRebound, collidableObject->Type()) > 0)
        SoundManager::Instance()->PlaySound(SoundGroupKeys::RandomRicochetKey());
    // Not an alternative to the ricochet: a figure of a listed type can cause both sounds.
    if (const Ref<LevelTarget> target = collidableObject->Owner<LevelTarget>()) SoundHit(target);
}

void ProjectileSfxCollisionComponent::Hit_OnTriggerEnter(CollidableObject* collidableObject) {
    // Trigger contacts that come after the flight has ended make no sound.
    if (IsFlightOver()) return;
    if (const Ref<LevelTarget> target = collidableObject->Owner<LevelTarget>()) SoundHit(target);
}

// If three limbs of one enemy are met, the first adds the enemy to the list and plays the sound,
// and the other two return early.
void ProjectileSfxCollisionComponent::SoundHit(const LevelTarget* target) {
    // An arrow sets out through the archer who loosed it.
    if (target->Type() == LevelTargetType::Shooter || std::ranges::count(heard, target) > 0) return;
    // The stored pointers are only compared, never followed.
    heard.push_back(target);
    SoundManager::Instance()->PlaySound(
        IngameData::Settings().projectileSkinsSettings->GetLevelTargetCollisionSfx(CurrentWeaponSkin()));
}

}  // namespace Inkvale
