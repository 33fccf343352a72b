#pragma once

#include <vector>

#include "engine/base/Object.h"
#include "foundation/data/IAbTestRewardSettingsData.h"

namespace Inkvale::UiKit {

/// The rewarded placements of the reference flow, each with its rhythm by player level.
struct FerroWindFlowAbTestPlacementsPreset {
    static const RvPlacementAbTestData& BuilderDecorAbTestData();
    static const RvPlacementAbTestData& SingleChestAbTestData();
    static const RvPlacementAbTestData& ResultStarsAbTestData();
    static const RvPlacementAbTestData& ResultCoinsAbTestData();
    static const RvPlacementAbTestData& PowerMeterAbTestData();
    static const RvPlacementAbTestData& ThreeItemShopAbTestData();
    static const RvPlacementAbTestData& RouletteAbTestData();
    /// The eight above, in that order.
    static const std::vector<RvPlacementAbTestData>& All();
};

/// The reference flow's A/B record. Handed to the ad manager, it registers the eight placements.
class FerroWindAbTestData final : public Object, public IAbTestRewardSettingsData {
public:
    FerroWindAbTestData();

    std::vector<RvPlacementAbTestData>& ferroWindFlowRewardSettings() { return rewardSettings; }

    bool IsDecorPreviewAvailable = true;
    int RouletteRefreshInterval = 43200;
    std::vector<int> RouletteCurrencyRewards{50, 70, 90, 110};
};

}  // namespace Inkvale::UiKit
