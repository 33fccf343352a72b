#pragma once

#include "shooting/projectiles/ProjectileSettingsComponent.h"

namespace Inkvale {

class CircleCollider2D;

/// Gives one collider the weapon's radius for its sort, trigger or solid.
class ProjectileCircleColliderComponent final : public ProjectileSettingsComponent {
public:
    explicit ProjectileCircleColliderComponent(CircleCollider2D* circleCollider2D);

private:
    void ApplySettings(WeaponSettings* settings) override;

    Ref<CircleCollider2D> circleCollider2D;
};

}  // namespace Inkvale
