/*
 * Adds the portal projectile's speed to the field list, after the shared ray values.
 */
#include "shooting/weapons/settings/BoltreachPortalgunSettings.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void BoltreachPortalgunSettings::Fields(FieldVisitor& visit) {
    RayWeaponSettings::Fields(visit);
    visit("projectileSpeed", projectileSpeed);
}

}  // namespace Inkvale
