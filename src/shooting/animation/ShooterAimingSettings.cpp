/*
 * Answers which clips and which spawn bone belong to a way of holding a weapon, from two tables
 * with different keys: bones by aiming type, clips by weapon animation type. Most getters go
 * through FindData or FindAnimationData, which log a miss, and let ValueOf read one member of the
 * row. CheckContent compares the names in both tables with the skeleton asset, so that a misspelt
 * name is reported there and not during play.
 */
#include "shooting/animation/ShooterAimingSettings.h"

#include "core/settings/FindRow.h"
#include "engine/base/Fields.h"
#include "engine/skeleton/data/SkeletonData.h"
#include "foundation/collections/ArrayExtension.h"
#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

void ShooterAimingSettings::Data::Fields(FieldVisitor& visit) {
    visit("aimingType", aimingType);
    visit("projectileSpawnBone", projectileSpawnBone);
}

void ShooterAimingSettings::AnimationData::Fields(FieldVisitor& visit) {
    visit("weaponAimingType", weaponAimingType);
    visit("aimAnimation", aimAnimation);
    visit("shotAnimation", shotAnimation);
    visit("idleAnimation", idleAnimation);
    visit("greetingAnimations", greetingAnimations);
}

void ShooterAimingSettings::Fields(FieldVisitor& visit) {
    visit("asset", asset);
    visit("data", data);
    visit("animationData", animationData);
    visit("animationWithoutWeapon", animationWithoutWeapon);
    visit("attachmentsEnableEvent", attachmentsEnableEvent);
}

void ShooterAimingSettings::CheckContent() {
    for (const Data& row : data) asset->RequireBone(row.projectileSpawnBone);
    for (const AnimationData& row : animationData) {
        // A copy, so that the three single clips can join the greetings in one check without
        // changing the row.
        std::vector<std::string> clips = row.greetingAnimations;
        clips.insert(clips.end(), {row.aimAnimation, row.shotAnimation, row.idleAnimation});
        for (const std::string& clip : clips) {
            // The first unknown clip ends the whole check, so later bad names show up only once
            // this one is corrected.
            if (asset->FindAnimation(clip) == nullptr) throw ContentError(fmt::format("unknown clip \"{}\"", clip));
        }
    }
}

// The pointer leads into the table itself, so it must not be kept beyond a change of the table.
const ShooterAimingSettings::Data* ShooterAimingSettings::FindData(ShooterAimingType type) const {
    const Data* row = FindRow(data, &Data::aimingType, type);
    if (row == nullptr) CustomDebug::LogFormat("No data found in {0} for aiming type {1}", Name(), type);
    return row;
}

const ShooterAimingSettings::AnimationData* ShooterAimingSettings::FindAnimationData(WeaponAnimationType type) const {
    const AnimationData* row = FindRow(animationData, &AnimationData::weaponAimingType, type);
    if (row == nullptr) CustomDebug::LogFormat("No data found in {0} for aiming type {1}", Name(), type);
    return row;
}

std::string ShooterAimingSettings::GetAimAnimation(WeaponAnimationType type) const {
    // The row may be null here; ValueOf then yields an empty name, which callers have to accept.
    return ValueOf(FindAnimationData(type), &AnimationData::aimAnimation);
}

std::string ShooterAimingSettings::GetShotAnimation(WeaponAnimationType type) const {
    return ValueOf(FindAnimationData(type), &AnimationData::shotAnimation);
}

std::string ShooterAimingSettings::GetIdleAnimation(WeaponAnimationType type) const {
    return ValueOf(FindAnimationData(type), &AnimationData::idleAnimation);
}

std::string ShooterAimingSettings::GetProjectileSpawnBone(ShooterAimingType type) const {
    return ValueOf(FindData(type), &Data::projectileSpawnBone);
}

std::string ShooterAimingSettings::GetRandomGreetingAnimation(WeaponAnimationType type) const {
    // Searches the table directly, because FindAnimationData would log a miss. A type without a
    // row gives an empty name.
    const AnimationData* row = FindRow(animationData, &AnimationData::weaponAimingType, type);
    return row ? ArrayExtension::RandomObject(row->greetingAnimations) : "";
}

}  // namespace Inkvale
