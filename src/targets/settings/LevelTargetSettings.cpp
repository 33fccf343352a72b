/*
 * Holds the damage, limb and ragdoll tables of a figure and answers lookups in them. Each Fields
 * method shows a visitor the members of its struct under fixed names, and the tables are made of
 * rows that have a Fields method of their own. The Find methods search a table by its key, a
 * projectile type or a root bone, and log a miss.
 */
#include "targets/settings/LevelTargetSettings.h"

#include <algorithm>

#include "core/enums/ProjectileType.h"
#include "core/settings/FindRow.h"
#include "engine/base/Fields.h"
#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

// The quoted names are separate from the members: renaming a member in C++ leaves the name that
// the visitor gets as it was, while a change to the string alters it.
void LevelTargetSettings::ProjectileData::Fields(FieldVisitor& visit) {
    visit("projectileType", projectileType);
    visit("baseDamageForLimb", baseDamageForLimb);
    visit("projectileCollisionImpuls", projectileCollisionImpuls);
}

void LevelTargetSettings::LimbData::Fields(FieldVisitor& visit) {
    visit("limbType", limbType);
    visit("rootBone", rootBone);
    visit("damageToChopOffAllLimbs", damageToChopOffAllLimbs);
    visit("damageToChopOff", damageToChopOff);
    visit("damageToExplode", damageToExplode);
    visit("damageMultiplier", damageMultiplier);
    visit("perfectTypeOnProjectileCollision", perfectTypeOnProjectileCollision);
    visit("chopOffEffectOnBodyKey", chopOffEffectOnBodyKey);
    visit("chopOffEffectOnLimbKey", chopOffEffectOnLimbKey);
    visit("explodeLimbKey", explodeLimbKey);
    visit("acidDropEffectKey", acidDropEffectKey);
    visit("laserDestroyedEffectKey", laserDestroyedEffectKey);
}

void LevelTargetSettings::LimbPartData::Fields(FieldVisitor& visit) {
    visit("rootBone", rootBone);
    visit("impulsMultiplier", impulsMultiplier);
}

void LevelTargetSettings::BoneTorque::Fields(FieldVisitor& visit) {
    visit("boneName", boneName);
    visit("force", force);
}

// A new setting has to be listed here as well, or the visitor never learns of it.
void LevelTargetSettings::Fields(FieldVisitor& visit) {
    visit("minDamageToDie", minDamageToDie);
    visit("projectilesData", projectilesData);
    visit("limbData", limbData);
    visit("limbPartsData", limbPartsData);
    visit("bonesTorque", bonesTorque);
    visit("hittedMinDamageForSkyFallPerfect", hittedMinDamageForSkyFallPerfect);
    visit("minDamageForSkyFallPerfect", minDamageForSkyFallPerfect);
    visit("hittedMinDamageForObjectDropPerfect", hittedMinDamageForObjectDropPerfect);
    visit("hittedBonesNamesForPerfects", hittedBonesNamesForPerfects);
}

// Null when the table has no row for the type, so callers have to test the result. The row belongs
// to the settings and is not the caller's to free.
const LevelTargetSettings::ProjectileData* LevelTargetSettings::FindProjectileData(ProjectileType type) const {
    const ProjectileData* row = FindRow(projectilesData, &ProjectileData::projectileType, type);
    if (row == nullptr) CustomDebug::LogFormat("No Limb Data found for type {0}", type);
    return row;
}

// The bone must be the root bone of the limb; the name of a bone further down the limb finds
// nothing unless it has a row of its own.
const LevelTargetSettings::LimbData* LevelTargetSettings::FindLimbData(std::string_view bone) const {
    const LimbData* row = FindRow(limbData, &LimbData::rootBone, bone);
    if (row == nullptr) CustomDebug::LogFormat("No Limb Data found for bone {0}", bone);
    return row;
}

// Searches the table of parts, which is separate from that of limbs: a bone can have a row in one
// and none in the other.
const LevelTargetSettings::LimbPartData* LevelTargetSettings::FindLimbPartData(std::string_view bone) const {
    const LimbPartData* row = FindRow(limbPartsData, &LimbPartData::rootBone, bone);
    if (row == nullptr) CustomDebug::LogFormat("No Limb Part Data found for bone {0}", bone);
    return row;
}

// The same search as FindLimbData without the log line, for callers to whom a missing row is an
// ordinary answer.
bool LevelTargetSettings::IsLimbDataExists(std::string_view bone) const {
    return FindRow(limbData, &LimbData::rootBone, bone) != nullptr;
}

// The whole name must match, including upper and lower case. With an empty list the answer is
// false for every bone.
bool LevelTargetSettings::IsPerfectsBoneWhenHitted(std::string_view bone) const {
    return std::ranges::find(hittedBonesNamesForPerfects, bone) != hittedBonesNamesForPerfects.end();
}

}  // namespace Inkvale
