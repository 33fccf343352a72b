#include <set>
#include <string>

#include <gtest/gtest.h>

#include "uikit/flow/FerroWindAbTestData.h"

namespace Inkvale::UiKit {

namespace {

using Presets = FerroWindFlowAbTestPlacementsPreset;

/// What a placement offers at each player level from 1 on: N none, R a video, F a free reward.
std::string Rhythm(const RvPlacementAbTestData& preset, int levels) {
    std::string shown;
    for (int level = 1; level <= levels; ++level) {
        switch (preset.rvSettings.ForLevel(level).showAdsState) {
            case RewardedVideoShowingAdsState::None: shown += 'N'; break;
            case RewardedVideoShowingAdsState::Rewarded: shown += 'R'; break;
            case RewardedVideoShowingAdsState::FreeReward: shown += 'F'; break;
        }
    }
    return shown;
}

struct Expected {
    const RvPlacementAbTestData& (*accessor)();
    const char* placement;
    /// Levels 1 to 14: each placement's first levels and at least one turn of its loop.
    const char* rhythm;
    float reward;
};

// Each accessor hands out its own placement, whatever else the list holds and in whatever order.
TEST(FerroWindPresets, EachAccessorGivesThePresetOfItsOwnPlacement) {
    const Expected table[] = {
        {&Presets::BuilderDecorAbTestData, "BuilderDecor", "RRRRRRRRRRRRRR", 0},
        {&Presets::SingleChestAbTestData, "SingleChestReward", "FFFRRNRRRRNRRR", 0},
        {&Presets::ResultStarsAbTestData, "ResultStarsReward", "RRRRRRRRRRRRRR", 0},
        {&Presets::ResultCoinsAbTestData, "ResultCoinsReward", "RRRRRRRRRRRRRR", 3},
        {&Presets::PowerMeterAbTestData, "PowerMeterReward", "NNRNNNRNNNNNRN", 1},
        {&Presets::ThreeItemShopAbTestData, "ThreeItemShopReward", "NNNNNRNNNNRNNN", 5},
        {&Presets::RouletteAbTestData, "RouletteReward", "NNNNNNNNRRRRRR", 1},
    };
    for (const Expected& expected : table) {
        SCOPED_TRACE(expected.placement);
        const RvPlacementAbTestData& preset = expected.accessor();
        EXPECT_EQ(preset.placementName, expected.placement);
        EXPECT_EQ(Rhythm(preset, 14), expected.rhythm);
        EXPECT_EQ(preset.rvSettings.rewardValue, expected.reward);
        // The accessor's preset is the shared one that the record is built from, not a copy of its own.
        bool inList = false;
        for (const RvPlacementAbTestData& listed : Presets::All()) inList = inList || &listed == &preset;
        EXPECT_TRUE(inList);
    }
}

// The ad manager finds a placement by its name, so the record must name each once, the builder's unlock video among
// them.
TEST(FerroWindPresets, TheRecordRegistersEachPlacementOnce) {
    const FerroWindAbTestData record;
    std::multiset<std::string> names;
    for (const RvPlacementAbTestData& preset : record.GetRewardsSettings()) names.insert(preset.placementName);
    for (const char* placement : {"BuilderDecor", "BuilderUnlock", "SingleChestReward", "ResultStarsReward",
                                  "ResultCoinsReward", "PowerMeterReward", "ThreeItemShopReward", "RouletteReward"})
        EXPECT_EQ(names.count(placement), 1u) << placement;
    EXPECT_EQ(names.size(), 8u);
}

}  // namespace

}  // namespace Inkvale::UiKit
