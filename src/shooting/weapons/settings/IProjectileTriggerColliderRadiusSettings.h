#pragma once

namespace Inkvale {

/// Weapon settings that size a projectile's trigger.
class IProjectileTriggerColliderRadiusSettings {
public:
    virtual ~IProjectileTriggerColliderRadiusSettings() = default;
    virtual float TriggerColliderRadius() const = 0;
};

}  // namespace Inkvale
