/*
 * Holds the authored look and sound of each hit and offers lookups that accept an index out of
 * range. Button records and stage records sit in separate lists, each with its own checked finder.
 * The private templates take a pointer to a member of the stage record, which lets one null check
 * serve many one-line getters.
 */
#pragma once

#include <string>
#include <vector>

#include "core/animation/CameraShakeSettings.h"
#include "core/animation/NumberAnimation.h"
#include "core/animation/ValueAnimation.h"
#include "engine/assets/Asset.h"
#include "platform/IHaptics.h"

namespace Inkvale {

class ISkeletonAnimation;
class SkeletonData;

/// How each stage of a visit to the force meter looks and sounds, by the index of the hit, from 0.
class ForceMeterUiSettings final : public Asset {
public:
    // Lies in the button list, so its index is checked apart from the stages'.
    struct ButtonData {
        void Fields(FieldVisitor& visit);

        std::string animationTriggerKey;
        std::string buttonlocalizationKey;
    };

    struct LampsStageAnimationData {
        void Fields(FieldVisitor& visit);

        // The bones of one record share its delay, so lamps that come on at different times need
        // separate records.
        std::vector<std::string> forcemeterLightBones;
        /// Seconds after the fill starts.
        float enableDelay = 0.0f;
    };

    // A new member also needs a line in Fields, or a visitor never sees it and it keeps its
    // default.
    struct StageAnimationData {
        void Fields(FieldVisitor& visit);

        std::vector<LampsStageAnimationData> lampsStageAnimationData;
        // FindRewardElementWorldPosition turns this bone into a world position.
        std::string rewardElementBone;
        NumberAnimation trackTimeAnimation;
        std::string forcemeterObjectName;
        std::string elementAnimationName;
        std::string buttonEffectKey;
        std::string shooterEffectKey;
        std::string shooterSfxKey;
        std::string rewardReachEffectKey;
        std::string maleSound;
        std::string femaleSound;
        CameraShakeSettings::Shake shakeData;
        ColorAnimation hitFadeAppearAnimation;
        ColorAnimation hitFadeDisappearAnimation;
        // Applies to a record that sets no value; a missing stage does not get this default from
        // FindHapticType.
        HapticTypes hitHapticType = HapticTypes::Selection;
    };

    void Fields(FieldVisitor& visit) override;

    /// These log, and give null, for a stage without a record.
    const StageAnimationData* FindStageData(int i) const;
    const ButtonData* FindButtonData(int i) const;
    /// These give empty text, or null, for a missing stage.
    std::string FindButtonAnimationTriggerKey(int i) const;
    std::string FindButtonKey(int i) const;
    std::string FindForcemeterObjectName(int i) const;
    std::string FindButtonEffectKey(int i) const;
    std::string FindShooterEffectKey(int i) const;
    std::string FindShooterSfxKey(int i) const;
    std::string FindRewardReachEffectKey(int i) const;
    std::string FindMaleSfxKey(int i) const;
    std::string FindFemaleSfxKey(int i) const;
    // This and the other pointer getters lead into stageAnimationData and go stale when that list
    // is resized or filled anew.
    const std::string* FindElementAnimation(int i) const;
    const std::vector<LampsStageAnimationData>* FindForcemeterLampsData(int i) const;
    const NumberAnimation* FindTrackTimeAnimation(int i) const;
    const CameraShakeSettings::Shake* FindShakeAnimation(int i) const;
    const ColorAnimation* FindHitFadeAppearAnimation(int i) const;
    const ColorAnimation* FindHitFadeDisappearAnimation(int i) const;
    HapticTypes FindHapticType(int i) const;
    /// The skeleton's own origin without the bone.
    Vector3 FindRewardElementWorldPosition(int i, ISkeletonAnimation* skeleton) const;
    Vector3 GetButtonFxWorldPosition(ISkeletonAnimation* skeleton) const;
    // Counts stages, not buttons. The cast to int matches the getters' index, so a length of 4
    // means valid stages 0 to 3.
    int StageAnimationDataLength() const { return static_cast<int>(stageAnimationData.size()); }

    FactorAnimation buttonsBlendAnimation;
    float skinRewardOpenDelay = 0.0f;
    std::vector<ButtonData> buttonData;
    Ref<SkeletonData> forcemeterDataAsset;
    std::string forcemeterFillProgressName;
    std::string lightEffectKeyName;
    // Not part of a stage record, as the button's effect has the same place at each hit.
    std::string buttonRootBone;
    std::string forcemeterFillProgressEvent;
    std::vector<StageAnimationData> stageAnimationData;
    int lampFxDisableIterationIndex = 0;
    std::string lightningEffectKey;
    std::string hammerTrailKey;

private:
    // Value is deduced from the member pointer: FromStage(2, &StageAnimationData::maleSound) gives
    // a copy of the third stage's text.
    template <class Value>
    Value FromStage(int i, Value StageAnimationData::*member) const {
        const StageAnimationData* stage = FindStageData(i);
        return stage != nullptr ? stage->*member : Value{};
    }
    // Gives the address of the member inside the stored record, without a copy. The caller must
    // not keep it longer than the asset.
    template <class Value>
    const Value* PointerFromStage(int i, Value StageAnimationData::*member) const {
        const StageAnimationData* stage = FindStageData(i);
        return stage != nullptr ? &(stage->*member) : nullptr;
    }
};

}  // namespace Inkvale
