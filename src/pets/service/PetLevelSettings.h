#pragma once

#include <memory>
#include <vector>

#include "core/animation/NumberAnimation.h"
#include "core/animation/PathAnimation.h"
#include "core/animation/ValueAnimation.h"
#include "core/settings/SettingsAssetData.h"
#include "core/skins/PetSkinType.h"
#include "engine/animation/Curve.h"
#include "engine/base/Math.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/render/Gradient.h"
#include "pets/actor/PetMoveType.h"

namespace Inkvale {

class LineRenderer;
class PetSkinReward;
class SceneObject;

struct PetLevelData : SettingsAssetBaseData<PetSkinType> {
    void Fields(FieldVisitor& visit);

    /// The box that stays inside the view: its centre, from the pet, and its half extents.
    Vector3 rectOffset;
    float rectWidth = 0;
    float rectHeight = 0;
    Gradient aimGradient;

    /// Whether the box of a pet standing there lies inside the zone.
    bool FitsIn(const Rect& zone, Vector2 position) const;
};

/// The tuning of the pet in a level. Times are seconds, and lengths world units.
class PetLevelSettings final : public SettingsAssetData<PetLevelData, PetSkinType> {
public:
    using Data = PetLevelData;

    struct MoveTypeData {
        void Fields(FieldVisitor& visit);

        PetMoveType moveType = PetMoveType::Slow;
        float velocityThreshold = 0;
    };

    void Fields(FieldVisitor& visit) override;

    /// `defaultData` for a pet without a row.
    const Data& FindData(PetSkinType skinType) const;
    const Gradient& FindAimGradient(PetSkinType skinType) const { return FindData(skinType).aimGradient; }
    Vector3 FindRectOffset(PetSkinType skinType) const { return FindData(skinType).rectOffset; }
    float FindRectWidth(PetSkinType skinType) const { return FindData(skinType).rectWidth; }
    float FindRectHeight(PetSkinType skinType) const { return FindData(skinType).rectHeight; }
    /// That of the highest threshold that the speed reaches.
    PetMoveType GetMoveType(float currentMoveVelocity) const;

    Data defaultData;
    float maxChargePoints = 0;
    float chargePointsOnPetCollect = 0;
    int maxPetsCountOnLevel = 0;
    std::shared_ptr<PetSkinReward> defaultPetSkinReward;
    int levelForUnlockDefaultPet = 0;

    VectorAnimation invokeAnimation;
    // These four belong to the asset's format, and nothing in the game reads them.
    float stopDistance = 0;
    float borderAdditionalOffset = 0;
    Ref<LineRenderer> aimLineRenderer;
    float soulTrailStartAnimationMagnitude = 0;
    /// Seconds before the pet's rocket goes off.
    float projectileExplodeDelay = 0;

    /// The seconds between vibrations, over the call's flight.
    NumberAnimation moveVibrationAnimation;

    /// The smallest change of the stick that counts as a steering step.
    float minDistanceBetweenPoints = 0;
    Curve moveAnimationCurve;
    float maxMoveVelocityDuration = 0;
    float baseMoveVelocity = 0;
    float maxMoveVelocity = 0;
    std::vector<MoveTypeData> moveTypeData;
    Curve slowUpAnimationCurve;
    float slowUpDuration = 0;
    float moveSoundThreshold = 0;

    float lockScaleOnAttackDuration = 0;
    float moveStartedAttackDelay = 0;
    float attackDelay = 0;
    float attackRadius = 0;
    float delayToNextShotInLevelTarget = 0;
    float aimDuration = 0;
    NumberAnimation aimLineAnimation;
    Ref<SceneObject> aimScopeTemplate;
    VectorAnimation aimScopeScaleAnimation;
    /// The seconds between vibrations, over the aim.
    NumberAnimation aimVibrationStepAnimation;

    VectorAnimation bonusLevelScaleAnimation;
    float bonusLevelSpawnDelay = 0;
    float bonusLevelAppearDelay = 0;
    float bonusLevelTeleportationDelay = 0;

    /// A soul's flight to the call button.
    PathAnimation pathAnimation;
    FactorAnimation petButtonAlphaAnimation;
    float interimBarFillVibrationStep = 0;
};

}  // namespace Inkvale
