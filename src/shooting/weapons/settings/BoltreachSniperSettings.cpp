/*
 * Appends the two rebound values to the field list of single projectile weapons.
 */
#include "shooting/weapons/settings/BoltreachSniperSettings.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void BoltreachSniperSettings::Fields(FieldVisitor& visit) {
    SingleProjectileSettings::Fields(visit);
    visit("friction", friction);
    visit("bonciness", bonciness);
}

}  // namespace Inkvale
