/*
 * Lists the ray's width and gradient for a visitor, after the sight values of WeaponSettings.
 */
#include "shooting/weapons/settings/RayWeaponSettings.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void RayWeaponSettings::Fields(FieldVisitor& visit) {
    WeaponSettings::Fields(visit);
    visit("shotRendererWidth", shotRendererWidth);
    visit("shotRendererGradient", shotRendererGradient);
}

}  // namespace Inkvale
