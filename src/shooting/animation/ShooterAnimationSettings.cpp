/*
 * Holds the clip names and timings that ShooterAnimation plays by: lists from which a win, lose,
 * dance or fear clip is drawn at random, and a table of weapon-dependent clips. The three finders
 * for that table share FindAimingData, which logs a miss and returns null for ValueOf to turn into
 * an empty name.
 */
#include "shooting/animation/ShooterAnimationSettings.h"

#include "core/settings/FindRow.h"
#include "engine/base/Fields.h"
#include "engine/skeleton/data/SkeletonData.h"
#include "foundation/collections/ArrayExtension.h"
#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

void ShooterAnimationSettings::AimingData::Fields(FieldVisitor& visit) {
    // Unlike the key in ShooterAimingSettings this is a collection, so one row can serve several
    // weapon animation types.
    visit("aimingType", aimingType);
    visit("hideWeaponAnimation", hideWeaponAnimation);
    visit("tapReactionAnimation", tapReactionAnimation);
    visit("petTapReactionAnimation", petTapReactionAnimation);
}

void ShooterAnimationSettings::Fields(FieldVisitor& visit) {
    visit("dataAsset", dataAsset);
    visit("winNames", winNames);
    visit("loseNames", loseNames);
    visit("danceAnimations", danceAnimations);
    visit("forcemeterIdleName", forcemeterIdleName);
    visit("forcemeterNames", forcemeterNames);
    visit("hammerLightingEvent", hammerLightingEvent);
    visit("ragdollAnimationName", ragdollAnimationName);
    visit("reactionPetEnemyHit", reactionPetEnemyHit);
    visit("fearAnimations", fearAnimations);
    visit("aimingData", aimingData);
    // ShooterAnimation hands this to its timer on construction, so a later change does not reach a
    // shooter that already exists.
    visit("emotionsAnimationsDelay", emotionsAnimationsDelay);
    // Compared with a random value by a less-than test, so 0 means that a tap never leads to a
    // dance.
    visit("chaneForDanceAnimationOnTap", chaneForDanceAnimationOnTap);
}

std::string ShooterAnimationSettings::RandomWinName() const {
    return ArrayExtension::RandomObject(winNames);
}

std::string ShooterAnimationSettings::RandomLoseName() const {
    return ArrayExtension::RandomObject(loseNames);
}

std::string ShooterAnimationSettings::RandomDanceAnimation() const {
    return ArrayExtension::RandomObject(danceAnimations);
}

std::string ShooterAnimationSettings::RandomFearAnimation() const {
    return ArrayExtension::RandomObject(fearAnimations);
}

const ShooterAnimationSettings::AimingData* ShooterAnimationSettings::FindAimingData(
    WeaponAnimationType weaponAnimationType) const {
    // The first row that lists the type wins: if rows 0 and 2 both contain it, row 2 is never
    // reached. The returned pointer leads into the table and must not outlive a change to it.
    for (const AimingData& row : aimingData) {
        if (ArrayExtension::Contains(row.aimingType, weaponAnimationType)) return &row;
    }
    CustomDebug::LogFormat("No data found for weaponAnimationType {0} in {1}", weaponAnimationType, Name());
    return nullptr;
}

std::string ShooterAnimationSettings::FindHideWeaponAnimation(WeaponAnimationType type) const {
    return ValueOf(FindAimingData(type), &AimingData::hideWeaponAnimation);
}

std::string ShooterAnimationSettings::FindTapReactionAnimation(WeaponAnimationType type) const {
    return ValueOf(FindAimingData(type), &AimingData::tapReactionAnimation);
}

std::string ShooterAnimationSettings::FindPetTapReactionAnimation(WeaponAnimationType type) const {
    return ValueOf(FindAimingData(type), &AimingData::petTapReactionAnimation);
}

std::string ShooterAnimationSettings::GetForcemeterAnimation(int index) const {
    // The signed size keeps the comparison with an int free of unsigned conversion. With three
    // names, 0 to 2 are valid, while -1 and 3 are logged and give an empty name.
    if (index >= 0 && index < std::ssize(forcemeterNames)) return forcemeterNames[index];
    CustomDebug::LogFormat("No animation for index {0} in forcemeterNames", index);
    return "";
}

}  // namespace Inkvale
