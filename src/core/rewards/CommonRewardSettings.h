#pragma once

#include "core/animation/ValueAnimation.h"
#include "core/rewards/RewardDataInspectorSerialization.h"
#include "core/utils/PressButtonUtility.h"
#include "engine/assets/Asset.h"

namespace Inkvale {

/// What the reward screens share: captions, the pictures of the currencies, and small animations.
class CommonRewardSettings final : public Asset {
public:
    struct CurrencySpritesSettings {
        void Fields(FieldVisitor& visit);

        CurrencyType type = CurrencyType::None;
        Ref<Sprite> sprite;
    };

    struct CurrencyVisualSettings : CurrencySpritesSettings {
        void Fields(FieldVisitor& visit);

        std::string fxTrail;
    };

    void Fields(FieldVisitor& visit) override;

    /// Both with the delay that the A/B data gives.
    FactorAnimation SkipRootAlphaAnimation() const;
    FactorAnimation ForcemeterSkipRootAlphaAnimation() const;
    /// Null or empty for a currency without a row.
    Ref<Sprite> FindShopPriceRewardSprite(CurrencyType type) const;
    Ref<Sprite> FindCurrencyRewardSprite(CurrencyType type) const;
    std::string FindCurrencyTrailFx(CurrencyType type) const;

    /// The terms of the skip button.
    std::string nothingReceivedSkipKey;
    std::string somethingReceivedSkipKey;
    VectorAnimation moneyTrailAnimation;
    VectorAnimation scaleInCurrencyAnimation;
    VectorAnimation scaleOutCurrencyAnimation;
    PressButtonUtility::Data liveOpsesButtonPressData;
    RewardDataInspectorSerialization rateUsRewardData;
    /// The skins of the timer on an event's widget, with and without happy hours.
    std::string eventActiveTimerSkin;
    std::string eventDisabledTimerSkin;

private:
    FactorAnimation skipRootAlphaAnimation;
    FactorAnimation forcemeterSkipRootAlphaAnimation;
    std::vector<CurrencyVisualSettings> currencySpritesSettings;
    std::vector<CurrencySpritesSettings> priceSpritesSettings;
};

}  // namespace Inkvale
