/*
 * Answers lookups by hit index from two lists, one of buttons and one of stages, and turns bones
 * into world positions. The indexed getters go through FindButtonData or FindStageData, where the
 * range is checked and a miss is logged, so they have only a null to handle. Texts come back as
 * copies and larger records as pointers into the asset. Those pointers hold only while the asset
 * lives and its stage list is unchanged.
 */
#include "gameflow/proposal/forcemeter/ForceMeterUiSettings.h"

#include "core/skeleton/SkeletonUtility.h"
#include "engine/base/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/ISkeletonAnimation.h"
#include "engine/skeleton/data/SkeletonData.h"
#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

// The visitor sees the quoted name, not the member's, so renaming a member in C++ alone leaves the
// field's name as it was.
void ForceMeterUiSettings::ButtonData::Fields(FieldVisitor& visit) {
    visit("animationTriggerKey", animationTriggerKey);
    visit("buttonlocalizationKey", buttonlocalizationKey);
}

void ForceMeterUiSettings::LampsStageAnimationData::Fields(FieldVisitor& visit) {
    visit("forcemeterLightBones", forcemeterLightBones);
    visit("enableDelay", enableDelay);
}

void ForceMeterUiSettings::StageAnimationData::Fields(FieldVisitor& visit) {
    visit("lampsStageAnimationData", lampsStageAnimationData);
    visit("rewardElementBone", rewardElementBone);
    visit("trackTimeAnimation", trackTimeAnimation);
    visit("forcemeterObjectName", forcemeterObjectName);
    visit("elementAnimationName", elementAnimationName);
    visit("buttonEffectKey", buttonEffectKey);
    visit("shooterEffectKey", shooterEffectKey);
    visit("shooterSfxKey", shooterSfxKey);
    visit("rewardReachEffectKey", rewardReachEffectKey);
    visit("maleSound", maleSound);
    visit("femaleSound", femaleSound);
    visit("shakeData", shakeData);
    visit("hitFadeAppearAnimation", hitFadeAppearAnimation);
    visit("hitFadeDisappearAnimation", hitFadeDisappearAnimation);
    visit("hitHapticType", hitHapticType);
}

void ForceMeterUiSettings::Fields(FieldVisitor& visit) {
    visit("buttonsBlendAnimation", buttonsBlendAnimation);
    visit("skinRewardOpenDelay", skinRewardOpenDelay);
    visit("buttonData", buttonData);
    visit("forcemeterDataAsset", forcemeterDataAsset);
    visit("forcemeterFillProgressName", forcemeterFillProgressName);
    visit("lightEffectKeyName", lightEffectKeyName);
    visit("buttonRootBone", buttonRootBone);
    visit("forcemeterFillProgressEvent", forcemeterFillProgressEvent);
    visit("stageAnimationData", stageAnimationData);
    visit("lampFxDisableIterationIndex", lampFxDisableIterationIndex);
    visit("lightningEffectKey", lightningEffectKey);
    visit("hammerTrailKey", hammerTrailKey);
}

const ForceMeterUiSettings::StageAnimationData* ForceMeterUiSettings::FindStageData(int i) const {
    // std::ssize is signed, so a negative index compares as it should: with four stages 0 to 3
    // pass, while -1 and 4 give null.
    if (i >= 0 && i < std::ssize(stageAnimationData)) return &stageAnimationData[i];
    CustomDebug::LogFormat("No button data found for index {0}", i);
    return nullptr;
}

const ForceMeterUiSettings::ButtonData* ForceMeterUiSettings::FindButtonData(int i) const {
    // Checked against the button list's own length, which need not match the stage list's; an
    // index may have a button and no stage, or the reverse.
    if (i >= 0 && i < std::ssize(buttonData)) return &buttonData[i];
    CustomDebug::LogFormat("No button data found for index {0}", i);
    return nullptr;
}

std::string ForceMeterUiSettings::FindButtonAnimationTriggerKey(int i) const {
    const ButtonData* data = FindButtonData(i);
    // Empty text stands both for a missing record and for a record with an empty key; a caller
    // that must tell them apart needs FindButtonData.
    return data != nullptr ? data->animationTriggerKey : std::string();
}

std::string ForceMeterUiSettings::FindButtonKey(int i) const {
    const ButtonData* data = FindButtonData(i);
    return data != nullptr ? data->buttonlocalizationKey : std::string();
}

std::string ForceMeterUiSettings::FindForcemeterObjectName(int i) const {
    return FromStage(i, &StageAnimationData::forcemeterObjectName);
}

std::string ForceMeterUiSettings::FindButtonEffectKey(int i) const {
    return FromStage(i, &StageAnimationData::buttonEffectKey);
}

std::string ForceMeterUiSettings::FindShooterEffectKey(int i) const {
    return FromStage(i, &StageAnimationData::shooterEffectKey);
}

std::string ForceMeterUiSettings::FindShooterSfxKey(int i) const {
    return FromStage(i, &StageAnimationData::shooterSfxKey);
}

std::string ForceMeterUiSettings::FindRewardReachEffectKey(int i) const {
    return FromStage(i, &StageAnimationData::rewardReachEffectKey);
}

// Reads the same stage as FindFemaleSfxKey; the choice between the two is left to the caller.
std::string ForceMeterUiSettings::FindMaleSfxKey(int i) const {
    return FromStage(i, &StageAnimationData::maleSound);
}

std::string ForceMeterUiSettings::FindFemaleSfxKey(int i) const {
    return FromStage(i, &StageAnimationData::femaleSound);
}

// Gives a pointer where the other text getters give a copy, so a missing stage can be told from a
// stage whose name is empty.
const std::string* ForceMeterUiSettings::FindElementAnimation(int i) const {
    return PointerFromStage(i, &StageAnimationData::elementAnimationName);
}

const std::vector<ForceMeterUiSettings::LampsStageAnimationData>* ForceMeterUiSettings::FindForcemeterLampsData(
    int i) const {
    // A stage without lamps gives a pointer to an empty list; null means only that the stage is
    // missing.
    return PointerFromStage(i, &StageAnimationData::lampsStageAnimationData);
}

// Points at the asset's own record, so a caller that has to set begin or end values needs a copy
// of it first.
const NumberAnimation* ForceMeterUiSettings::FindTrackTimeAnimation(int i) const {
    return PointerFromStage(i, &StageAnimationData::trackTimeAnimation);
}

const CameraShakeSettings::Shake* ForceMeterUiSettings::FindShakeAnimation(int i) const {
    return PointerFromStage(i, &StageAnimationData::shakeData);
}

const ColorAnimation* ForceMeterUiSettings::FindHitFadeAppearAnimation(int i) const {
    return PointerFromStage(i, &StageAnimationData::hitFadeAppearAnimation);
}

const ColorAnimation* ForceMeterUiSettings::FindHitFadeDisappearAnimation(int i) const {
    return PointerFromStage(i, &StageAnimationData::hitFadeDisappearAnimation);
}

HapticTypes ForceMeterUiSettings::FindHapticType(int i) const {
    const StageAnimationData* stage = FindStageData(i);
    // A missing stage gives the enum's zero value, which need not be the Selection that a new
    // record starts with.
    return stage != nullptr ? stage->hitHapticType : HapticTypes{};
}

Vector3 ForceMeterUiSettings::FindRewardElementWorldPosition(int i, ISkeletonAnimation* skeleton) const {
    const StageAnimationData* stage = FindStageData(i);
    // The skeleton is used on both paths and must not be null. This fallback covers a missing
    // stage alone; a bone name that the skeleton lacks is left to SkeletonUtility.
    if (stage == nullptr) return skeleton->GetTransform().Position();
    return SkeletonUtility::BoneToWorldPosition(stage->rewardElementBone, skeleton);
}

Vector3 ForceMeterUiSettings::GetButtonFxWorldPosition(ISkeletonAnimation* skeleton) const {
    // One bone serves all the hits, so there is no index to check and no fallback.
    return SkeletonUtility::BoneToWorldPosition(buttonRootBone, skeleton);
}

}  // namespace Inkvale
