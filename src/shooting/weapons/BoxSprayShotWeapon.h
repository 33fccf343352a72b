#pragma once

#include "shooting/weapons/Weapon.h"

namespace Inkvale {

/// The shotgun: a row of pellets that fly side by side, for the price of one shot.
class BoxSprayShotWeapon final : public Weapon {
public:
    BoxSprayShotWeapon(WeaponType type, Transform* projectilesSpawnRoot, int projectilesCount);

    bool CanShoot() const override { return ProjectilesCount() > 0; }
    void Shot(const Aim& aim, const std::vector<Vector2>& path) override;

private:
    float spawnWidth = 0;
    int projectilesPerShot = 0;
};

}  // namespace Inkvale
