/*
 * Turns the hit reports of every frame into a single StartLaserDestroy per victim, by remembering
 * what was already hit until Disable forgets it. Bosses bypass that memory.
 */
#include "levels/lasers/LaserObjectsDestroyComponent.h"

#include "levels/lasers/ILaserDestroyable.h"
#include "levels/lasers/LaserLevelObject.h"
#include "shooting/projectiles/Projectile.h"
#include "targets/boss/EnemyBossBase.h"

namespace Inkvale {

void LaserObjectsDestroyComponent::Enable() {
    laser->OnObjectHitted.AddOnce(this, &LaserObjectsDestroyComponent::Laser_OnObjectHitted);
}

void LaserObjectsDestroyComponent::Disable() {
    laser->OnObjectHitted.RemoveAll(this);
    alreadyHittedObjects.clear();
}

void LaserObjectsDestroyComponent::Laser_OnObjectHitted(ILaserDestroyable* hitted) {
    if (hitted == nullptr) return;
    if (dynamic_cast<EnemyBossBase*>(hitted) != nullptr) return hitted->StartLaserDestroy();

    const auto* projectile = dynamic_cast<const Projectile*>(hitted);
    const unsigned flightNumber = projectile != nullptr ? projectile->FlightNumber() : 0;
    const auto known =
        std::ranges::find_if(alreadyHittedObjects, [hitted](const Victim& victim) { return victim.object == hitted; });
    // A known object burns again only if its flight number changed: with 3 stored, a report of 4
    // burns it and stores 4, and the next report of 4 returns. Anything but a projectile stays at
    // 0.
    if (known == alreadyHittedObjects.end()) {
        alreadyHittedObjects.push_back({hitted, flightNumber});
    } else if (std::exchange(known->flightNumber, flightNumber) == flightNumber) {
        return;
    }
    hitted->StartLaserDestroy();
}

}  // namespace Inkvale
