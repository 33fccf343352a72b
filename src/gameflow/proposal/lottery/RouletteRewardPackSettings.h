#pragma once

#include <memory>
#include <vector>

#include "gameflow/proposal/packs/SingleRewardPackSettings.h"

namespace Inkvale {

/// The chests of the lottery: a pack per show, and how likely its best reward is to come up at each opening.
class RouletteRewardPackSettings final : public SingleRewardPackSettings {
public:
    /// One chance from 0 to 1 for each chest opened, the first at index 0.
    struct ChancesInfo {
        void Fields(FieldVisitor& visit);

        std::vector<float> chances;
    };

    void Fields(FieldVisitor& visit) override;
    void OnLoaded() override;
    /// Skins first, while any is left; gems only when the asset offers no skin at all; coins for the rest. The pack
    /// may be shorter than `rewardCountInPack` when the lists run dry.
    RewardList GetCommonShowRewardPack() override;
    /// Whether the chest opened after `iterationIndex` others shows the best reward, on the visit `showIndex`.
    bool ShouldGiveBestReward(int showIndex, int iterationIndex) const;

    int maxPremiumRewardCountInPack = 0;
    std::vector<std::shared_ptr<CurrencyReward>> additionalBestPrizeReward;
    std::vector<ChancesInfo> sequenceBestRewardChances;
    ChancesInfo commonBestRewardChances;
};

}  // namespace Inkvale
