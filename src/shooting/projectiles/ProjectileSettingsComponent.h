#pragma once

#include <typeinfo>

#include "shooting/projectiles/ProjectileComponent.h"

namespace Inkvale {

class WeaponSettings;

/// A behaviour that is tuned by the settings of the weapon that fired.
class ProjectileSettingsComponent : public ProjectileComponent {
public:
    void Initialize(Projectile* mainProjectileValue, WeaponType type) override;

protected:
    /// Not called for a weapon without settings, and so `settings` is never null.
    virtual void ApplySettings(WeaponSettings* settings) = 0;

    /// The settings as that interface, or null and a line in the log.
    template <class Interface>
    static Interface* Require(WeaponSettings* settings) {
        Interface* found = dynamic_cast<Interface*>(settings);
        if (found == nullptr) LogMissingInterface(*settings, typeid(Interface));
        return found;
    }

private:
    static void LogMissingInterface(const WeaponSettings& settings, const std::type_info& wanted);
};

}  // namespace Inkvale
