/*
 * Picks the trail's effect from the portal type that PortalController reports at the moment of the
 * call.
 */
#include "shooting/projectiles/look/PortalProjectileTrail.h"

#include "core/keys/EffectKeys.h"
#include "objects/portals/PortalController.h"
#include "objects/portals/PortalObject.h"

namespace Inkvale {

std::string PortalProjectileTrail::GetTrailFxKey() const {
    // First gives the green trail, and any other type falls through to the orange one.
    return PortalController::CreateType() == PortalObjectType::First ? EffectKeys::FxWeaponPortalGunBulletGreen
                                                                     : EffectKeys::FxWeaponPortalGunBulletOrange;
}

}  // namespace Inkvale
