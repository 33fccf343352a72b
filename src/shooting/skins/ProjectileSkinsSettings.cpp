/*
 * Answers questions about how a weapon's projectiles look and sound, from rows of settings that
 * the visitor methods expose by name. Most getters take a weapon skin, let `FindData` pick its row
 * and read one member from it. Skins and sprites need a second search by colour inside that row.
 * Pull effects come from a separate table, searched by the shape and size of the object. A search
 * that finds no row logs a message and yields null, which the getters turn into a fallback value.
 */
#include "shooting/skins/ProjectileSkinsSettings.h"

#include "core/settings/FindRow.h"
#include "core/skeleton/SkeletonUtility.h"
#include "engine/base/Fields.h"
#include "engine/render/Sprite.h"
#include "foundation/collections/ArrayExtension.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "objects/physical/PhysicalLevelObjectData.h"

namespace Inkvale {

void ProjectileSkinsSettings::ProjectileColorsData::Fields(FieldVisitor& visit) {
    visit("colorType", colorType);
    visit("projectileSprite", projectileSprite);
}

void ProjectileSkinsSettings::Data::Fields(FieldVisitor& visit) {
    visit("types", types);
    visit("vfxBoneName", vfxBoneName);
    visit("shotEffectKey", shotEffectKey);
    visit("trailName", trailName);
    visit("effectKeyOnSmash", effectKeyOnSmash);
    visit("levelTargetCollisionSfx", levelTargetCollisionSfx);
    visit("projectilesBetweenCollisionSfx", projectilesBetweenCollisionSfx);
    visit("soundEffectKeyOnDestroy", soundEffectKeyOnDestroy);
    visit("shotSoundEffectName", shotSoundEffectName);
    visit("reloadSoundEffectName", reloadSoundEffectName);
    visit("aimRayOffset", aimRayOffset);
    visit("skinsData", skinsData);
    // `FindProjectileSprite` searches these rows by colour, so a colour that the weapon can appear
    // in needs its own row here.
    visit("projectilesData", projectilesData);
}

Ref<Sprite> ProjectileSkinsSettings::Data::FindProjectileSprite(ShooterColorType colorType) const {
    const ProjectileColorsData* row = FindRow(projectilesData, &ProjectileColorsData::colorType, colorType);
    // The search goes on to the return after this message, with a null row, so the log is what
    // tells a missing colour from a row whose sprite was left empty.
    if (row == nullptr) CustomDebug::LogFormat("Cannot find sprite. Color type: {0}", colorType);
    return ValueOf(row, &ProjectileColorsData::projectileSprite);
}

void ProjectileSkinsSettings::ShapeTypeEffectsData::Fields(FieldVisitor& visit) {
    visit("objectShapeType", objectShapeType);
    visit("objectSizeType", objectSizeType);
    visit("startEffectKey", startEffectKey);
    visit("effectKey", effectKey);
    visit("effectsScale", effectsScale);
}

void ProjectileSkinsSettings::PullEffectsData::Fields(FieldVisitor& visit) {
    visit("shapeTypeEffectsData", shapeTypeEffectsData);
}

void ProjectileSkinsSettings::Fields(FieldVisitor& visit) {
    visit("data", data);
    visit("pullEffectsData", pullEffectsData);
}

// One row can serve several skins, and the first that lists the type wins. If row 0 lists A and B
// and row 1 lists B and C, then B gets row 0 and C gets row 1. The result points into `data`, so
// it must not be kept across a change to that list.
const ProjectileSkinsSettings::Data* ProjectileSkinsSettings::FindData(WeaponSkinType type) const {
    // Taken by reference because its address is returned; a copy would be gone by the time the
    // caller used it.
    for (const Data& row : data) {
        if (ArrayExtension::Contains(row.types, type)) return &row;
    }
    CustomDebug::LogFormat("No data found for type {0} in {1}", type, Name());
    return nullptr;
}

std::string ProjectileSkinsSettings::GetShotEffectKey(WeaponSkinType type) const {
    return ValueOf(FindData(type), &Data::shotEffectKey);
}

std::string ProjectileSkinsSettings::GetShotSoundEffectKey(WeaponSkinType type) const {
    return ValueOf(FindData(type), &Data::shotSoundEffectName);
}

std::string ProjectileSkinsSettings::GetReloadSfxKey(WeaponSkinType type) const {
    return ValueOf(FindData(type), &Data::reloadSoundEffectName);
}

std::string ProjectileSkinsSettings::GetTrailEffectKey(WeaponSkinType type) const {
    return ValueOf(FindData(type), &Data::trailName);
}

std::string ProjectileSkinsSettings::GetEffectOnSmashKey(WeaponSkinType type) const {
    return ValueOf(FindData(type), &Data::effectKeyOnSmash);
}

std::string ProjectileSkinsSettings::GetLevelTargetCollisionSfx(WeaponSkinType type) const {
    return ValueOf(FindData(type), &Data::levelTargetCollisionSfx);
}

std::string ProjectileSkinsSettings::GetProjectilesBetweenCollisionSfx(WeaponSkinType type) const {
    return ValueOf(FindData(type), &Data::projectilesBetweenCollisionSfx);
}

// Unlike the other sound getters, this returns a whole list, and the choice among the keys is left
// to the caller.
std::vector<std::string> ProjectileSkinsSettings::GetDestroySoundEffectKeys(WeaponSkinType type) const {
    return ValueOf(FindData(type), &Data::soundEffectKeyOnDestroy);
}

float ProjectileSkinsSettings::GetAimRayOffset(WeaponSkinType type) const {
    return ValueOf(FindData(type), &Data::aimRayOffset);
}

// The row gives only the name of a bone, and the skeleton passed in gives the place. The result is
// a plain position, so a caller that wants to follow a moving bone has to ask again.
Vector3 ProjectileSkinsSettings::GetShotVfxPosition(ISkeletonAnimation* skeletonAnimation, WeaponSkinType type) const {
    return SkeletonUtility::BoneToWorldPosition(ValueOf(FindData(type), &Data::vfxBoneName), skeletonAnimation);
}

std::string ProjectileSkinsSettings::GetAssetSkin(WeaponSkinType weaponSkinType, ShooterColorType colorType) const {
    const Data* row = FindData(weaponSkinType);
    // A method is called on the row here, not just a member read, so null has to be ruled out
    // first.
    return row ? row->FindColorSkin(colorType) : "";
}

Ref<Sprite> ProjectileSkinsSettings::GetProjectileSprite(WeaponSkinType weaponSkinType,
                                                         ShooterColorType colorType) const {
    // Two searches can fail, each with its own message: an unknown weapon stops at `FindData`,
    // while an unknown colour of a known weapon is reported by `FindProjectileSprite`.
    const Data* row = FindData(weaponSkinType);
    return row ? row->FindProjectileSprite(colorType) : nullptr;
}

const ProjectileSkinsSettings::ShapeTypeEffectsData* ProjectileSkinsSettings::FindPullEffectsData(
    const PhysicalLevelObjectData& objectData) const {
    for (const ShapeTypeEffectsData& row : pullEffectsData.shapeTypeEffectsData) {
        // Both shape and size have to match. For an object of shape A and size 2, a row with A and
        // 1 is passed over and a row with A and 2 is returned.
        if (row.objectShapeType == objectData.shapeType && row.objectSizeType == objectData.sizeType) return &row;
    }
    // The object's type is logged to help trace the object, but it plays no part in the match.
    CustomDebug::LogFormat("Cannot find {0}. For data : {1}, {2}, {3}", "ShapeTypeEffectsData", objectData.shapeType,
                           objectData.sizeType, objectData.type);
    return nullptr;
}

std::string ProjectileSkinsSettings::GetPullStartEffectKey(const PhysicalLevelObjectData& objectData) const {
    return ValueOf(FindPullEffectsData(objectData), &ShapeTypeEffectsData::startEffectKey);
}

std::string ProjectileSkinsSettings::GetPullEffectKey(const PhysicalLevelObjectData& objectData) const {
    return ValueOf(FindPullEffectsData(objectData), &ShapeTypeEffectsData::effectKey);
}

Vector3 ProjectileSkinsSettings::GetPullEffectScaleKey(const PhysicalLevelObjectData& objectData) const {
    // With no matching row the scale is one on each axis, which keeps the effect at its own size;
    // a scale of zero would make it vanish.
    return ValueOf(FindPullEffectsData(objectData), &ShapeTypeEffectsData::effectsScale, Vector3(1));
}

}  // namespace Inkvale
