/*
 * Exposes the pet tuning to field visitors and answers questions from it: whether a pet's box fits
 * a zone, which data a skin uses and which move type a speed belongs to. The last two have a
 * fallback, so callers get a usable value even when no row matches.
 */
#include "pets/service/PetLevelSettings.h"

#include "engine/base/Fields.h"
#include "engine/render/lines/LineRenderer.h"
#include "engine/scene/SceneObject.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "pets/rewards/PetSkinReward.h"

namespace Inkvale {

void PetLevelData::Fields(FieldVisitor& visit) {
    SettingsAssetBaseData::Fields(visit);
    visit("rectOffset", rectOffset);
    visit("rectWidth", rectWidth);
    visit("rectHeight", rectHeight);
    visit("aimGradient", aimGradient);
}

bool PetLevelData::FitsIn(const Rect& zone, Vector2 position) const {
    // The offset is cut to two dimensions, and width and height count from the centre to the edge.
    // With offset (0, 1), width 2 and height 3, a pet at (5, 5) has its centre at (5, 6), and the
    // zone must contain (3, 3) and (7, 9).
    const Vector2 center = position + Vector2(rectOffset);
    const Vector2 extents(rectWidth, rectHeight);
    return zone.Contains(center - extents) && zone.Contains(center + extents);
}

void PetLevelSettings::MoveTypeData::Fields(FieldVisitor& visit) {
    visit("moveType", moveType);
    visit("velocityThreshold", velocityThreshold);
}

void PetLevelSettings::Fields(FieldVisitor& visit) {
    SettingsAssetData::Fields(visit);
    visit("defaultData", defaultData);
    visit("maxChargePoints", maxChargePoints);
    visit("chargePointsOnPetCollect", chargePointsOnPetCollect);
    visit("maxPetsCountOnLevel", maxPetsCountOnLevel);
    visit("defaultPetSkinReward", defaultPetSkinReward);
    visit("levelForUnlockDefaultPet", levelForUnlockDefaultPet);
    visit("invokeAnimation", invokeAnimation);
    visit("stopDistance", stopDistance);
    visit("borderAdditionalOffset", borderAdditionalOffset);
    visit("aimLineRenderer", aimLineRenderer);
    visit("soulTrailStartAnimationMagnitude", soulTrailStartAnimationMagnitude);
    visit("projectileExplodeDelay", projectileExplodeDelay);
    visit("moveVibrationAnimation", moveVibrationAnimation);
    visit("minDistanceBetweenPoints", minDistanceBetweenPoints);
    visit("moveAnimationCurve", moveAnimationCurve);
    visit("maxMoveVelocityDuration", maxMoveVelocityDuration);
    visit("baseMoveVelocity", baseMoveVelocity);
    visit("maxMoveVelocity", maxMoveVelocity);
    visit("moveTypeData", moveTypeData);
    visit("slowUpAnimationCurve", slowUpAnimationCurve);
    visit("slowUpDuration", slowUpDuration);
    visit("moveSoundThreshold", moveSoundThreshold);
    visit("lockScaleOnAttackDuration", lockScaleOnAttackDuration);
    visit("moveStartedAttackDelay", moveStartedAttackDelay);
    visit("attackDelay", attackDelay);
    visit("attackRadius", attackRadius);
    visit("delayToNextShotInLevelTarget", delayToNextShotInLevelTarget);
    visit("aimDuration", aimDuration);
    visit("aimLineAnimation", aimLineAnimation);
    visit("aimScopeTemplate", aimScopeTemplate);
    visit("aimScopeScaleAnimation", aimScopeScaleAnimation);
    visit("aimVibrationStepAnimation", aimVibrationStepAnimation);
    visit("bonusLevelScaleAnimation", bonusLevelScaleAnimation);
    visit("bonusLevelSpawnDelay", bonusLevelSpawnDelay);
    visit("bonusLevelAppearDelay", bonusLevelAppearDelay);
    visit("bonusLevelTeleportationDelay", bonusLevelTeleportationDelay);
    visit("pathAnimation", pathAnimation);
    visit("petButtonAlphaAnimation", petButtonAlphaAnimation);
    visit("interimBarFillVibrationStep", interimBarFillVibrationStep);
}

const PetLevelData& PetLevelSettings::FindData(PetSkinType skinType) const {
    // A null row means that the skin has no entry of its own; the caller then gets a reference to
    // the shared default.
    const Data* row = SettingsAssetData::FindData(skinType);
    return row ? *row : defaultData;
}

PetMoveType PetLevelSettings::GetMoveType(float currentMoveVelocity) const {
    const MoveTypeData* best = nullptr;
    for (const MoveTypeData& row : moveTypeData) {
        // Rows may stand in any order, since the whole list is searched for the highest threshold
        // reached. With thresholds 0, 3 and 8, a speed of 5 takes the row at 3, and a speed of
        // exactly 8 takes the row at 8. Of two rows with the same threshold the earlier one stays.
        if (currentMoveVelocity >= row.velocityThreshold && (!best || row.velocityThreshold > best->velocityThreshold))
            best = &row;
    }

    if (best) return best->moveType;

    // Reached when the list is empty or the speed lies below the lowest threshold, such as 1 when
    // the rows start at 2.
    CustomDebug::LogFormat("No {0} was found for currentMoveVelocity {1}", "MoveType", currentMoveVelocity);
    return PetMoveType::Slow;
}

}  // namespace Inkvale
