#pragma once

#include <vector>

#include "core/animation/ValueAnimation.h"
#include "engine/animation/Curve.h"
#include "engine/base/Color.h"
#include "gameflow/proposal/packs/SingleRewardPackSettings.h"

namespace Inkvale {

class Sprite;

/// The wheel of the spin roulette: how a new set of segments is drawn, which segment a spin wins during the first
/// shows, and how the wheel looks and turns. The season event's wheels are made of it too.
class SpinRouletteSettings final : public SingleRewardPackSettings {
public:
    /// One turn of the wheel, and its sparkle.
    struct SpinSettings {
        void Fields(FieldVisitor& visit);

        float rotateDuration = 0.0f;
        Curve spinCurve;
        float fxShowDelay = 0.0f;
        float fxShowDuration = 0.0f;
        float fxHideDelay = 0.0f;
        float fxHideDuration = 0.0f;
    };

    /// A currency's icon in three sizes, by amount.
    struct CurrencyIconData {
        void Fields(FieldVisitor& visit);
        /// Below the medium range the small one, above it the big one.
        Ref<Sprite> FindCurrencyIcon(float amount) const;

        CurrencyType type = CurrencyType::None;
        Ref<Sprite> smallCurrencyRewardIcon;
        Ref<Sprite> mediumCurrencyRewardIcon;
        Ref<Sprite> bigCurrencyRewardIcon;
        float minCurrencyForMediumPack = 0.0f;
        float maxCurrencyForMediumPack = 0.0f;
    };

    struct TutorialPropose {
        void Fields(FieldVisitor& visit);

        FactorAnimation fadeAnimation;
        float enablingButtonDelay = 0.0f;
        float pressingButtonDelay = 0.0f;
        float proposingDelay = 0.0f;
    };

    void Fields(FieldVisitor& visit) override;

    /// A weapon skin must also belong to a weapon that the player has opened.
    bool IsRewardDataAvailable(const RewardData* data) const override;
    /// Skins first, up to their counts, then premium currency up to a random target, then coins; shuffled. It is short
    /// when the pools run dry.
    RewardList GetCommonShowRewardPack() override;

    /// White when no colours are set.
    Color FindSegmentColor(int index) const;
    /// Null, with a log line, for a currency without icons.
    Ref<Sprite> FindCurrencyIcon(CurrencyType currency, float amount) const;
    Ref<Sprite> FindShooterSkinActiveIcon(ShooterSkinType skin) const;
    Ref<Sprite> FindShooterSkinClaimedIcon(ShooterSkinType skin) const;
    Ref<Sprite> FindWeaponSkinActiveIcon(WeaponSkinType skin) const;
    Ref<Sprite> FindWeaponSkinClaimedIcon(WeaponSkinType skin) const;
    /// During the first shows a free spin wins the sequence's weapon skin and a paid one its outfit, when the wheel
    /// holds it; otherwise the weights decide. Null, with a log line, when
    /// `rewards` is empty.
    std::shared_ptr<RewardData> GetRandomSpinReward(int showIndex, const RewardList& rewards, bool isFreeSpin) const;
    /// Degrees to the middle of segment `index`, after the extra turns.
    float AngleForSegment(int index) const;
    const TutorialPropose& TutorialProposeSettings() const { return tutorialPropose; }

    int shooterSkinsCount = 0;
    int weaponSkinsCount = 0;
    float gemsForSpin = 0.0f;
    int minPremiumRewardCount = 0;
    int maxPremiumRewardCount = 0;
    std::vector<Color> alternationSegmentColors;
    std::vector<CurrencyIconData> currencyIconData;
    float refreshDelayForSpinningState = 0.0f;
    float refreshRewardDelayForSpinningState = 0.0f;
    Ref<Sprite> rouletteWheelSprite;
    float anglesLimitForSegment = 0.0f;
    int additionalRoundsForSpin = 0;
    SpinSettings rewardSpinSettings;
    SpinSettings refreshSpinSettings;
    TutorialPropose tutorialPropose;
    double secondsRestToStartAnimateTimer = 0.0;
    VectorAnimation timerBounceAnimation;
    std::vector<WeaponSkinType> firstSequenceWeaponSkinRewards;
    std::vector<ShooterSkinType> firstSequenceShooterSkinRewards;
    FactorAnimation buttonsBlendAnimation;
    float hideRewardSceneDelay = 0.0f;
};

}  // namespace Inkvale
