/*
 * Holds the table of rewarded placements and gives access to it, whole or by name. The named
 * accessors search the shared table and return references into it, while each FerroWindAbTestData
 * starts from a copy of its own. A placement's name in the table therefore has to match the string
 * in its accessor exactly.
 */
#include "uikit/flow/FerroWindAbTestData.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/ClassWide.h"

namespace Inkvale::UiKit {

namespace {

using State = RewardedVideoShowingAdsState;

// Takes both lists by value and moves them on, so the braced lists in the table are not copied
// again at this step.
RvPlacementAbTestData Preset(const char* placement, std::vector<State> main, std::vector<State> loop, float reward) {
    return {placement, AbTestRvSettings{std::move(main), std::move(loop), reward}};
}

// Each entry gives the placement name, the main list, the loop list and the reward number.
// SingleChestReward, for instance, has six main states, three free, two rewarded and one None, and
// then a loop of five, four rewarded and one None.
struct Presets {
    std::vector<RvPlacementAbTestData> all{
        Preset("BuilderDecor", {State::Rewarded}, {State::Rewarded}, 0),
        Preset("BuilderUnlock", {State::Rewarded}, {State::Rewarded}, 0),
        Preset("SingleChestReward",
               {State::FreeReward, State::FreeReward, State::FreeReward, State::Rewarded, State::Rewarded, State::None},
               {State::Rewarded, State::Rewarded, State::Rewarded, State::Rewarded, State::None}, 0),
        Preset("ResultStarsReward", {}, {State::Rewarded}, 0),
        Preset("ResultCoinsReward", {}, {State::Rewarded}, 3),
        Preset("PowerMeterReward",
               {State::None, State::None, State::Rewarded, State::None, State::None, State::None, State::Rewarded,
                State::None},
               {State::None, State::None, State::None, State::None, State::Rewarded}, 1),
        Preset("ThreeItemShopReward",
               {State::None, State::None, State::None, State::None, State::None, State::Rewarded},
               {State::None, State::None, State::None, State::None, State::Rewarded}, 5),
        Preset("RouletteReward", std::vector<State>(8, State::None), {State::Rewarded}, 1),
    };
};

// By name, not by position: the list also carries placements that the flow itself never checks, and an entry put in
// before others must not shift the ones after it.
const RvPlacementAbTestData& Named(std::string_view placement) {
    // A linear search that returns the first match, so a second entry with the same name would
    // never be found here. RouletteReward is the eighth entry although its accessor is the
    // seventh, because BuilderUnlock has no accessor.
    for (const RvPlacementAbTestData& preset : FerroWindFlowAbTestPlacementsPreset::All()) {
        if (preset.placementName == placement) return preset;
    }
    // Reached when an entry is renamed or removed without its accessor; the mismatch shows when
    // that accessor is called, not when the table is built.
    throw std::logic_error("No preset for the placement " + std::string(placement));
}

}  // namespace

const std::vector<RvPlacementAbTestData>& FerroWindFlowAbTestPlacementsPreset::All() {
    // The reference is handed on to callers, so the table has to outlive this call and cannot be a
    // local object.
    return ClassWide<Presets>().all;
}

const RvPlacementAbTestData& FerroWindFlowAbTestPlacementsPreset::BuilderDecorAbTestData() {
    return Named("BuilderDecor");
}
const RvPlacementAbTestData& FerroWindFlowAbTestPlacementsPreset::SingleChestAbTestData() {
    return Named("SingleChestReward");
}
// The main list of this placement is empty, as is that of the coins reward; only their loops hold
// a state.
const RvPlacementAbTestData& FerroWindFlowAbTestPlacementsPreset::ResultStarsAbTestData() {
    return Named("ResultStarsReward");
}
const RvPlacementAbTestData& FerroWindFlowAbTestPlacementsPreset::ResultCoinsAbTestData() {
    return Named("ResultCoinsReward");
}
const RvPlacementAbTestData& FerroWindFlowAbTestPlacementsPreset::PowerMeterAbTestData() {
    return Named("PowerMeterReward");
}
const RvPlacementAbTestData& FerroWindFlowAbTestPlacementsPreset::ThreeItemShopAbTestData() {
    return Named("ThreeItemShopReward");
}
const RvPlacementAbTestData& FerroWindFlowAbTestPlacementsPreset::RouletteAbTestData() {
    return Named("RouletteReward");
}

FerroWindAbTestData::FerroWindAbTestData() {
    // Copies the table, so changes made through ferroWindFlowRewardSettings stay in this record
    // and do not reach the presets or other records.
    rewardSettings = FerroWindFlowAbTestPlacementsPreset::All();
}

}  // namespace Inkvale::UiKit
