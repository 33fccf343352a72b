/*
 * Answers which effect keys, trail names and projectile sprite belong to a pet's attack. A look-up
 * finds the pet's row with FindData and then reads one field of it; the sprite needs a second
 * search, by colour, among the projectile entries of that row. The Fields methods hand the members
 * to a visitor under fixed names, after those of the base.
 */
#include "core/skins/PetWeaponSkinSettings.h"

#include "core/settings/FindRow.h"
#include "engine/render/Sprite.h"

namespace Inkvale {

void PetWeaponSkinData::ProjectileColorsData::Fields(FieldVisitor& visit) {
    BaseColorsData::Fields(visit);
    visit("projectileSprite", projectileSprite);
}

void PetWeaponSkinData::Fields(FieldVisitor& visit) {
    SettingsAssetBaseData::Fields(visit);
    visit("trailName", trailName);
    visit("projectileTrailName", projectileTrailName);
    visit("petAttackFxKey", petAttackFxKey);
    visit("projectileDestroyFxKey", projectileDestroyFxKey);
    visit("skinsData", skinsData);
    visit("projectilesData", projectilesData);
    visit("petInvokeFxKey", petInvokeFxKey);
}

// Null has two causes here: no entry for the colour, which is logged, or an entry whose sprite is
// unset, which is returned silently.
Ref<Sprite> PetWeaponSkinData::FindProjectileSprite(ShooterColorType colorType) const {
    if (const auto* row = FindRow(projectilesData, &ProjectileColorsData::key, colorType)) return row->projectileSprite;
    CustomDebug::LogFormat("Cannot find sprite. Color type: {0}", colorType);
    return nullptr;
}

std::string PetWeaponSkinSettings::FindPetAttackFxKey(PetSkinType skinType) const {
    return ValueOf(FindData(skinType), &Data::petAttackFxKey);
}

std::string PetWeaponSkinSettings::FindPetInvokeFxKey(PetSkinType skinType) const {
    return ValueOf(FindData(skinType), &Data::petInvokeFxKey);
}

std::string PetWeaponSkinSettings::FindPetTrailFxsKey(PetSkinType skinType) const {
    return ValueOf(FindData(skinType), &Data::trailName);
}

std::string PetWeaponSkinSettings::FindProjectileTrailFxsKey(PetSkinType skinType) const {
    return ValueOf(FindData(skinType), &Data::projectileTrailName);
}

std::string PetWeaponSkinSettings::FindProjectileDestroyFxKey(PetSkinType skinType) const {
    return ValueOf(FindData(skinType), &Data::projectileDestroyFxKey);
}

Ref<Sprite> PetWeaponSkinSettings::FindProjectileSprite(PetSkinType skinType, ShooterColorType colorType) const {
    // The sprite search is a method of the row, so a missing row has to be caught here, before the
    // colour is looked at.
    const Data* row = FindData(skinType);
    return row != nullptr ? row->FindProjectileSprite(colorType) : nullptr;
}

}  // namespace Inkvale
