/*
 * Declares the shared half of the prop push: the subscription, the magnitude and the handler live
 * here, and a subclass supplies only the test of which props take part.
 */
#pragma once

#include <string>

#include "engine/base/Event.h"
#include "shooting/projectiles/ProjectileSettingsComponent.h"

namespace Inkvale {

class Collider2D;
class CollisionNotifier;
class PhysicalLevelObject;
class SceneObject;

/// Pushes the props that its projectile touches along the direction of flight.
class WeaponTriggerImpuls : public ProjectileSettingsComponent {
public:
    explicit WeaponTriggerImpuls(CollisionNotifier* collisionNotifier);

    void Initialize(Projectile* mainProjectileValue, WeaponType type) override;
    void Deinitialize() override;

    // Static, so one subscription hears the pushes of all weapons' components.
    static inline Event<const std::string&> OnShouldLog;

protected:
    // Asked once for each contact with a prop, before the impulse is computed.
    virtual bool CanTakeCollision(const PhysicalLevelObject& physicalLevelObject) const = 0;

private:
    void ApplySettings(WeaponSettings* settings) override;
    void CollisionNotifier_OnCustomTriggerEnter2D(SceneObject* reference, Collider2D* other);

    Ref<CollisionNotifier> collisionNotifier;
    // Stays 0 until settings that offer a magnitude are applied.
    float impulsMagnitude = 0;
};

}  // namespace Inkvale
