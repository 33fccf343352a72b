#pragma once

#include "core/animation/ValueAnimation.h"
#include "engine/animation/Curve.h"
#include "engine/assets/Asset.h"
#include "events/monopoly/MonopolyTypes.h"
#include "gameflow/proposal/packs/SkinsIconData.h"

namespace Inkvale {

/// The dice board's timings, animations, jump curves and icons. A look-up that misses logs and gives nothing.
class MonopolyVisualSettings final : public Asset {
public:
    /// The die's pose and the number shown for one face.
    struct RollData {
        void Fields(FieldVisitor& visit);

        int rollNumber = 0;
        /// Euler angles, in degrees, of the object that carries the die's numbers.
        Vector3 diceNumbersRotation;
        Ref<Sprite> announcerSprite;
    };

    /// The cell icons of one cell look.
    struct DeskCurrencyIconData {
        void Fields(FieldVisitor& visit);

        MonopolyDeskColorType type = MonopolyDeskColorType::None;
        std::vector<CurrencySkinsIconData> data;
    };

    void Fields(FieldVisitor& visit) override;

    const Curve& FindCharacterCurveX(MonopolyJumpDirection direction) const;
    const Curve& FindCharacterCurveY(MonopolyJumpDirection direction) const;

    const RollData* FindRollData(int number) const;
    Ref<Sprite> FindRollAnnouncer(int number) const;
    /// Zero when missing.
    Vector3 FindDiceNumbersRotation(int number) const;

    const CurrencySkinsIconData* FindCurrencyDeskIconData(MonopolyDeskColorType colorType, CurrencyType currency) const;
    Ref<Sprite> FindDeskCurrencyActiveIcon(MonopolyDeskColorType colorType, CurrencyType currency) const;
    Ref<Sprite> FindDeskCurrencyClaimedIcon(MonopolyDeskColorType colorType, CurrencyType currency) const;

    const CurrencySkinsIconData* FindCurrencyLapsIconData(CurrencyType currency) const;
    Ref<Sprite> FindLapsCurrencyActiveIcon(CurrencyType currency) const;
    Ref<Sprite> FindLapsCurrencyClaimedIcon(CurrencyType currency) const;
    const ShooterSkinsIconData* FindShooterLapsSkinsIconData(ShooterSkinType skin) const;
    Ref<Sprite> FindLapsShooterSkinActiveIcon(ShooterSkinType skin) const;
    Ref<Sprite> FindLapsShooterSkinClaimedIcon(ShooterSkinType skin) const;
    const WeaponSkinsIconData* FindWeaponLapsSkinsIconData(WeaponSkinType skin) const;
    Ref<Sprite> FindLapsWeaponSkinActiveIcon(WeaponSkinType skin) const;
    Ref<Sprite> FindLapsWeaponSkinClaimedIcon(WeaponSkinType skin) const;

    FactorAnimation materialBlendAnimation;
    float characterStartMoveDelay = 0.0f;
    float delayBetweenSteps = 0.0f;
    float delayBetweenStepsNewLaps = 0.0f;
    float autoRolldelays = 0.0f;
    std::vector<DeskCurrencyIconData> deskData;
    std::vector<CurrencySkinsIconData> lapsCurrencyIconData;
    std::vector<ShooterSkinsIconData> lapsShooterSkinsIconData;
    std::vector<WeaponSkinsIconData> lapsWeaponSkinsIconData;
    /// Begin is the unclaimed look, end the claimed one.
    ColorAnimation materialTextOutlineAnimation;
    ColorAnimation materialTextAnimation;
    VectorAnimation laspScaleAnimation;
    float lapsFillDuration = 0.0f;
    /// Begin is the resting top of a cell, end the raised one.
    VectorAnimation deskElementBumpAnimation;
    VectorAnimation numberShowScaleAnimation;
    FactorAnimation numberShowAlphaAnimation;
    std::vector<RollData> rollData;
    Curve characterMoveHorizontalCurveY;
    Curve characterMoveHorizontalCurveX;
    Curve characterMoveVerticalCurveY;
    Curve characterMoveVerticalCurveX;
    Curve characterMoveVerticalCurveYUp;
    /// Its duration is that of one jump.
    VectorAnimation characterMoveAnimation;
    float lastRewardApplyDelay = 0.0f;
    float tutorialInactivityDelay = 0.0f;
    Vector3 tutorialTapZonePosition;
    Vector2 tutorialTapZoneSize;
};

}  // namespace Inkvale
