#pragma once

#include <memory>

#include "shooting/weapons/Weapon.h"

namespace Inkvale {

class PortalController;

/// Opens a portal where its projectile meets a wall. It fires again, and counts the shot, once that projectile is gone.
class PortalgunWeapon final : public Weapon {
public:
    PortalgunWeapon(WeaponType type, Transform* projectilesSpawnRoot, int projectilesCount);

    bool CanShoot() const override { return ProjectilesCount() > 0; }
    void Shot(const Aim& aim, const std::vector<Vector2>& path) override;
    void SubscribeToEvents() override;
    void UnsubscribeFromEvents() override;
    void Deinitialize() override;

private:
    enum class ShotState { CanShoot, Waiting };

    void Projectile_OnMonolithCollision(Vector3 portalPosition, Vector3 leftBorderPosition,
                                        Vector3 rightBorderPosition);
    void Projectile_OnProjectileDestroyed();

    ShotState portalShotState = ShotState::CanShoot;
    std::shared_ptr<PortalController> portalController;
};

}  // namespace Inkvale
