#pragma once

#include "shooting/projectiles/smash/SmashFeedback.h"
#include "shooting/projectiles/stay/ProjectileStayComponent.h"

namespace Inkvale {

/// Sticks an arrow in a wall that its nose meets steeply enough, and breaks it on any other wall and on a plank.
class ProjectileMonolithStayComponent final : public ProjectileStayComponent {
public:
    /// In degrees, between the nose and the edge; exactly this angle breaks.
    static constexpr float minAngleToStayInMonolith = 60;

    using ProjectileStayComponent::ProjectileStayComponent;

    void Initialize(Projectile* mainProjectileValue, WeaponType type) override;
    void Deinitialize() override;

private:
    std::optional<Vector3> CanStayProjectileOnCollision(CollidableObject* collidableObject) override;
    std::string_view FxKeyOnStop() const override { return {}; }
    std::string_view SfxKeyOnStop() const override { return {}; }
    /// Once: later walls that it falls onto break nothing more.
    void Break(CollidableObject* collidableObject);
    void ProjectileSmashApplyComponent_OnSmashProjectile(Projectile* projectile);

    bool wasProjectileSmashed = false;
    SmashFeedback feedback;
};

}  // namespace Inkvale
