/*
 * Supplies the destruction keys for a pet's projectile: the effect is looked up by the current pet
 * skin, while the sound is the same for every skin.
 */
#include "shooting/projectiles/destroy/ProjectilePetDestroyOnCollisionComponent.h"

#include "core/keys/AudioKeys.h"
#include "core/settings/IngameData.h"
#include "core/skins/PetWeaponSkinSettings.h"

namespace Inkvale {

std::string ProjectilePetDestroyOnCollisionComponent::EffectKeyOnDestroy() const {
    return IngameData::Settings().pets.weaponSkinSettings->FindProjectileDestroyFxKey(CurrentPetSkin());
}

std::vector<std::string> ProjectilePetDestroyOnCollisionComponent::SoundsEffectKeyOnDestroy() const {
    return {AudioKeys::Ingame::EXPLODE_1};
}

}  // namespace Inkvale
