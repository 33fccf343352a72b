#pragma once

#include "gameflow/proposal/packs/SingleRewardPackSettings.h"

namespace Inkvale {

/// The offers of the premium shop. The skins of its sequence never come again at random.
class PremiumShopResultRewardPackSettings final : public SingleRewardPackSettings {
public:
    void Fields(FieldVisitor& visit) override;
    void OnLoaded() override;
    RewardList GetCommonShowRewardPack() override;

private:
    /// The candidates for the last offer.
    std::vector<std::shared_ptr<CurrencyReward>> rightPackRewards;
};

}  // namespace Inkvale
