/*
 * Hands the pet's animation tables to a field visitor under string keys and answers look-ups on
 * them. The flat lists are reached through `Random` or `At`, while tap reactions and effect bones
 * sit in rows found by pet skin, and move animations in rows found by move type. The look-ups are
 * const and keep no record of an earlier pick.
 */
#include "pets/actor/PetAnimationSettings.h"

#include "core/settings/FindRow.h"
#include "engine/base/Fields.h"
#include "engine/skeleton/data/SkeletonData.h"
#include "foundation/collections/ArrayExtension.h"
#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

void PetAnimationSettings::Data::Fields(FieldVisitor& visit) {
    visit("type", type);
    visit("tapReactionAnimationNames", tapReactionAnimationNames);
    visit("tapReactionSleepAnimationNames", tapReactionSleepAnimationNames);
    visit("fxInOutBoneName", fxInOutBoneName);
    visit("fxMagicBoneName", fxMagicBoneName);
}

void PetAnimationSettings::MoveTypeData::Fields(FieldVisitor& visit) {
    visit("moveType", moveType);
    visit("moveAnimationNames", moveAnimationNames);
}

// Each string is the key the visitor gets, separate from the member's name, so renaming a member
// need not change its key. `animations` and `moveTypeData` hold rows that describe themselves
// through their own `Fields`.
void PetAnimationSettings::Fields(FieldVisitor& visit) {
    visit("dataAsset", dataAsset);
    visit("animations", animations);
    visit("moveAnimationKey", moveAnimationKey);
    visit("showOnSceneAnimationDelay", showOnSceneAnimationDelay);
    visit("showOnLevelAnimationDelay", showOnLevelAnimationDelay);
    visit("hideIdleName", hideIdleName);
    visit("idleName", idleName);
    visit("appearanceNames", appearanceNames);
    visit("disappearNames", disappearNames);
    visit("mainMenuNames", mainMenuNames);
    visit("ingameNames", ingameNames);
    visit("forcemeterNames", forcemeterNames);
    visit("storeNames", storeNames);
    visit("premiumStoreNames", premiumStoreNames);
    visit("shootAnimationNames", shootAnimationNames);
    visit("moveTypeData", moveTypeData);
    visit("emotionsAnimationNames", emotionsAnimationNames);
    visit("emotionsAnimationsDelay", emotionsAnimationsDelay);
    visit("sleepStartAnimationName", sleepStartAnimationName);
    visit("canPlaySleepStartPetsSkins", canPlaySleepStartPetsSkins);
    visit("sleepIdleAnimationName", sleepIdleAnimationName);
    visit("wakeUpAnimationName", wakeUpAnimationName);
    visit("ingameWinAnimationNames", ingameWinAnimationNames);
}

std::string PetAnimationSettings::Random(const Names& names) {
    return ArrayExtension::RandomObject(names);
}

// With three names, 0 to 2 give a name, while -1 and 3 give an empty string. The sign is tested
// first, so a negative index never reaches the subscript.
std::string PetAnimationSettings::At(const Names& names, int index) {
    return index >= 0 && index < static_cast<int>(names.size()) ? names[index] : std::string();
}

// Pets are opted in by being listed, so an empty list refuses every pet.
bool PetAnimationSettings::CanPlaySleepStartAnimation(PetSkinType type) const {
    return ArrayExtension::Contains(canPlaySleepStartPetsSkins, type);
}

// Draws anew on each call, so a caller that needs the same name twice must hold on to the result.
std::string PetAnimationSettings::FindMoveAnimationName(PetMoveType moveType) const {
    return ArrayExtension::RandomObject(
        ValueOf(FindRow(moveTypeData, &MoveTypeData::moveType, moveType), &MoveTypeData::moveAnimationNames));
}

std::string PetAnimationSettings::FxInOutBoneName(PetSkinType type) const {
    std::string name = ValueOf(FindRow(animations, &Data::type, type), &Data::fxInOutBoneName);
    // A missing row and a row with a blank bone name both end here. The log does not stop the
    // call: the caller still gets the empty name and must cope with it.
    if (name.empty()) CustomDebug::LogFormat("No FxInOutBoneName for type {0} in PetAnimationSettings", type);
    return name;
}

std::string PetAnimationSettings::FxMagicBoneName(PetSkinType type) const {
    std::string name = ValueOf(FindRow(animations, &Data::type, type), &Data::fxMagicBoneName);
    if (name.empty()) CustomDebug::LogFormat("No FxMagicBoneName for type {0} in PetAnimationSettings", type);
    return name;
}

std::string PetAnimationSettings::RandomTapReactionAnimationName(PetSkinType type) const {
    return ArrayExtension::RandomObject(
        ValueOf(FindRow(animations, &Data::type, type), &Data::tapReactionAnimationNames));
}

// Reads the same row as the waking reaction but a separate list, so a pet may have names for one
// and none for the other. Unlike the bone look-ups, an empty result is not logged.
std::string PetAnimationSettings::RandomTapReactionSleepAnimationNames(PetSkinType type) const {
    return ArrayExtension::RandomObject(
        ValueOf(FindRow(animations, &Data::type, type), &Data::tapReactionSleepAnimationNames));
}

}  // namespace Inkvale
