#pragma once

#include "core/enums/WeaponType.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class Projectile;
enum class PetSkinType;
enum class WeaponSkinType;

/// One behaviour of a projectile, for one flight. `Deinitialize` can run inside any of its own calls that ask for the
/// projectile's destruction. An override calls its base.
class ProjectileComponent : public Object {
public:
    static PetSkinType CurrentPetSkin();

    virtual void Initialize(Projectile* mainProjectileValue, WeaponType type);
    virtual void Deinitialize() { isFlightOver = true; }

protected:
    /// A handler removed during a raise still runs in it, so one that must not act on a pooled projectile asks this.
    bool IsFlightOver() const { return isFlightOver; }
    WeaponSkinType CurrentWeaponSkin() const;

    Ref<Projectile> mainProjectile;
    WeaponType currentWeaponType = WeaponType::None;

private:
    bool isFlightOver = false;
};

}  // namespace Inkvale
