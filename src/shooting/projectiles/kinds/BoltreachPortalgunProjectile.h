#pragma once

#include "shooting/projectiles/Projectile.h"

namespace Inkvale {

/// The portal gun's shot: it flies straight and opens a portal in the wall where it ends.
class BoltreachPortalgunProjectile final : public Projectile {
public:
    /// How near to a wall the shot must end, and how far from portals and from a wall's spikes.
    static constexpr float CastRadius = 2;
    static constexpr float MonolithSpikesCastRadius = 15;

    ProjectileType Type() const override { return ProjectileType::BoltreachPortalgun; }

private:
    ComponentList CoreComponents() override;
};

}  // namespace Inkvale
