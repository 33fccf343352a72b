#pragma once

#include "shooting/weapons/Weapon.h"

namespace Inkvale {

/// Fires one projectile along a straight aim.
class SingleShotWeapon final : public Weapon {
public:
    using Weapon::Weapon;

    bool CanShoot() const override { return ProjectilesCount() > 0; }
    void Shot(const Aim& aim, const std::vector<Vector2>& path) override;
};

}  // namespace Inkvale
