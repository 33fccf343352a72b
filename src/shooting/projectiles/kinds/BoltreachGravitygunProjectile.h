#pragma once

#include "shooting/projectiles/Projectile.h"

namespace Inkvale {

/// The gravity gun's unseen carrier: it pulls a body to the muzzle and throws it.
class BoltreachGravitygunProjectile final : public Projectile {
public:
    ProjectileType Type() const override { return ProjectileType::BoltreachGravitygunBullet; }

private:
    ComponentList CoreComponents() override;
};

}  // namespace Inkvale
