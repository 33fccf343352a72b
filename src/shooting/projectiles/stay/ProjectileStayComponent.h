#pragma once

#include <optional>
#include <string_view>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "shooting/projectiles/ProjectileRelay.h"
#include "shooting/projectiles/ProjectileSettingsComponent.h"

namespace Inkvale {

/// Freezes its projectile in a surface that can hold it.
class ProjectileStayComponent : public ProjectileSettingsComponent {
public:
    explicit ProjectileStayComponent(CollisionNotifier* projectileCollisionNotifier)
        : projectileCollisionNotifier(projectileCollisionNotifier) {}

    void Initialize(Projectile* mainProjectileValue, WeaponType type) override;
    void Deinitialize() override;

    static inline Event<Projectile*> OnProjectileStay;

protected:
    /// Where it stays, if it does.
    virtual std::optional<Vector3> CanStayProjectileOnCollision(CollidableObject* collidableObject) = 0;
    virtual std::string_view FxKeyOnStop() const = 0;
    virtual std::string_view SfxKeyOnStop() const = 0;

    /// How far along its nose the projectile is pushed into the surface.
    float offset = 0;

private:
    void ApplySettings(WeaponSettings* settings) override;
    void Relay_OnTriggerEnter(CollidableObject* collidable);

    ProjectileRelay projectileCollisionNotifier;
};

}  // namespace Inkvale
