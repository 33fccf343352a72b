#pragma once

#include "shooting/weapons/Weapon.h"

namespace Inkvale {

/// Sends one projectile of its owner's colour along the whole path. It never runs out.
class PathShotWeapon final : public Weapon {
public:
    PathShotWeapon(WeaponType type, Transform* projectilesSpawnRoot);

    void Shot(const Aim& aim, const std::vector<Vector2>& path) override;
};

}  // namespace Inkvale
