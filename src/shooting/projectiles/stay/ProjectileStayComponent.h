#pragma once

#include <optional>
#include <string_view>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "shooting/projectiles/ProjectileSettingsComponent.h"

namespace Inkvale {

class CollidableObject;
class Collider2D;
class CollisionNotifier;
class SceneObject;

/// Freezes its projectile in a surface that can hold it.
class ProjectileStayComponent : public ProjectileSettingsComponent {
public:
    explicit ProjectileStayComponent(CollisionNotifier* projectileCollisionNotifier);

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
    void CollisionNotifier_OnCustomTriggerEnter2D(SceneObject* reference, Collider2D* other);

    Ref<CollisionNotifier> projectileCollisionNotifier;
};

}  // namespace Inkvale
