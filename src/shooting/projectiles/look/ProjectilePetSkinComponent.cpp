/*
 * Finds the sprite in the pet weapon skins by two keys, the current skin and the projectile's
 * colour.
 */
#include "shooting/projectiles/look/ProjectilePetSkinComponent.h"

#include "core/settings/IngameData.h"
#include "core/skins/PetWeaponSkinSettings.h"
#include "shooting/projectiles/Projectile.h"

namespace Inkvale {

Sprite* ProjectilePetSkinComponent::MainRendererSprite() const {
    // Both keys are read at each call, so nothing is remembered from an earlier skin.
    return IngameData::Settings().pets.weaponSkinSettings->FindProjectileSprite(CurrentPetSkin(),
                                                                                mainProjectile->ColorType());
}

}  // namespace Inkvale
