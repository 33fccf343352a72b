/*
 * Looks up the trail by the pet's current skin alone; the projectile's colour plays no part.
 */
#include "shooting/projectiles/look/ProjectilePetTrail.h"

#include "core/settings/IngameData.h"
#include "core/skins/PetWeaponSkinSettings.h"

namespace Inkvale {

std::string ProjectilePetTrail::GetTrailFxKey() const {
    return IngameData::Settings().pets.weaponSkinSettings->FindProjectileTrailFxsKey(CurrentPetSkin());
}

}  // namespace Inkvale
