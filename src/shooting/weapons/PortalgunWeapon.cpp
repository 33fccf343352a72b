/*
 * Lets out one projectile at a time: a shot closes a gate that the report of a destroyed
 * projectile opens again. A monolith collision reported on the way makes the portal controller
 * create a portal there. Both reports are static events, so a weapon that is not subscribed would
 * stay waiting after its first shot.
 */
#include "shooting/weapons/PortalgunWeapon.h"

#include "objects/portals/PortalController.h"
#include "shooting/projectiles/destroy/ProjectilePortalComponent.h"

namespace Inkvale {

PortalgunWeapon::PortalgunWeapon(WeaponType type, Transform* projectilesSpawnRoot, int projectilesCount)
    : Weapon(type, projectilesSpawnRoot, projectilesCount), portalController(Make<PortalController>()) {
    portalController->Initialize();
}

void PortalgunWeapon::Shot(const Aim& aim, const std::vector<Vector2>& path) {
    // CanShoot() looks at the count alone, so a call can still come while a projectile is out.
    if (portalShotState != ShotState::CanShoot) return;
    // Set before Fire(), or a projectile destroyed during that call would leave the weapon waiting
    // for good.
    portalShotState = ShotState::Waiting;
    Fire(ShooterColorType::Default, path);
    TriggerShotCallback(aim.direction);
}

void PortalgunWeapon::SubscribeToEvents() {
    ProjectilePortalComponent::OnMonolithCollision.Add(this, &PortalgunWeapon::Projectile_OnMonolithCollision);
    ProjectilePortalComponent::OnProjectileDestroyed.Add(this, &PortalgunWeapon::Projectile_OnProjectileDestroyed);
}

void PortalgunWeapon::UnsubscribeFromEvents() {
    ProjectilePortalComponent::OnMonolithCollision.RemoveAll(this);
    ProjectilePortalComponent::OnProjectileDestroyed.RemoveAll(this);
}

void PortalgunWeapon::Deinitialize() {
    portalController->Deinitialize();
    Weapon::Deinitialize();
}

void PortalgunWeapon::Projectile_OnMonolithCollision(Vector3 portalPosition, Vector3 leftBorderPosition,
                                                     Vector3 rightBorderPosition) {
    portalController->CreateNewPortal(portalPosition, leftBorderPosition, rightBorderPosition);
}

void PortalgunWeapon::Projectile_OnProjectileDestroyed() {
    SpendShot();
    portalShotState = ShotState::CanShoot;
}

}  // namespace Inkvale
