/*
 * Describes a currency reward as a type and an amount, which its methods pay out or turn into text
 * and sprites.
 */
#pragma once

#include "core/rewards/RewardData.h"

namespace Inkvale {

/// An amount of one currency.
class CurrencyReward final : public RewardOfKind<CurrencyReward, RewardType::Currency>, public IForcemeterReward {
public:
    static constexpr std::string_view UiPlusRewardFormat = "+{0}";

    void Fields(FieldVisitor& visit) override;
    std::string RewardText() const override;
    bool IsAvailableForRewardPack() const override;
    void Open() override;
    Ref<Sprite> GetUiSprite() const override;
    Ref<Sprite> GetForcemeterRewardSprite() const override;
    bool IsEqualsReward(const RewardData* anotherReward) const override;

    std::string UiRewardText() const;
    std::string UiPlusRewardText() const;

    CurrencyType currencyType = CurrencyType::Simple;
    // Starts at zero, so the amount must be set before opening pays anything.
    // RewardDataMergeHelper adds to it in its own copies.
    float value = 0.0f;
};

}  // namespace Inkvale
