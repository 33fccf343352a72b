/*
 * Adds the projectile's physical values to the field list, after the base class has listed the
 * sight and the ray.
 */
#include "shooting/weapons/settings/BallisticWeaponSettings.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void BallisticWeaponSettings::Fields(FieldVisitor& visit) {
    RayWeaponSettings::Fields(visit);
    visit("colliderRadius", colliderRadius);
    visit("speed", speed);
    visit("lifeTime", lifeTime);
    visit("mass", mass);
    visit("gravityScale", gravityScale);
    visit("projectileImpulsMagnitude", projectileImpulsMagnitude);
}

}  // namespace Inkvale
