#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "shooting/projectiles/ProjectileComponent.h"

namespace Inkvale {

/// Looks at where a portal shot has ended, and reports a wall edge that has room for a portal.
class ProjectilePortalComponent final : public ProjectileComponent {
public:
    /// Subscribes ahead of the level's controller, so that it hears of the destruction before the pooling.
    void Initialize(Projectile* mainProjectileValue, WeaponType type) override;
    void Deinitialize() override;

    /// The portal's position, and the two ends of its edge in outline order.
    static inline Event<Vector3, Vector3, Vector3> OnMonolithCollision;
    /// The flight is over; after `OnMonolithCollision`, if that was raised.
    static inline Event<> OnProjectileDestroyed;

private:
    void Projectile_OnShouldDestroy();
};

}  // namespace Inkvale
