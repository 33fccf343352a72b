#pragma once

#include <vector>

#include "engine/base/Object.h"
#include "foundation/data/IAbTestRewardSettingsData.h"
#include "uikit/builder/decor/BuilderAbTestData.h"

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
    /// The seven above, with the builder's unlock video ("BuilderUnlock") after the decor's: eight in all.
    static const std::vector<RvPlacementAbTestData>& All();
};

/// The reference flow's A/B record. Handed to the ad manager, it registers the eight placements; handed to the A/B
/// service, it tells the builder's decor whether a piece is previewed before it is taken.
class FerroWindAbTestData final : public Object, public IAbTestRewardSettingsData, public IBuilderAbTestData {
public:
    FerroWindAbTestData();

    std::vector<RvPlacementAbTestData>& ferroWindFlowRewardSettings() { return rewardSettings; }

    bool IsDecorPreviewAvailable() const override { return isDecorPreviewAvailable; }
    void SetIsDecorPreviewAvailable(bool value) { isDecorPreviewAvailable = value; }

    int RouletteRefreshInterval = 43200;
    std::vector<int> RouletteCurrencyRewards{50, 70, 90, 110};

private:
    bool isDecorPreviewAvailable = true;
};

}  // namespace Inkvale::UiKit
