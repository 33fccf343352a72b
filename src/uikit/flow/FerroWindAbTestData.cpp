#include "uikit/flow/FerroWindAbTestData.h"

#include "engine/base/ClassWide.h"

namespace Inkvale::UiKit {

namespace {

using State = RewardedVideoShowingAdsState;

RvPlacementAbTestData Preset(const char* placement, std::vector<State> main, std::vector<State> loop, float reward) {
    return {placement, AbTestRvSettings{std::move(main), std::move(loop), reward}};
}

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

const RvPlacementAbTestData& At(std::size_t index) {
    return FerroWindFlowAbTestPlacementsPreset::All().at(index);
}

}  // namespace

const std::vector<RvPlacementAbTestData>& FerroWindFlowAbTestPlacementsPreset::All() {
    return ClassWide<Presets>().all;
}

const RvPlacementAbTestData& FerroWindFlowAbTestPlacementsPreset::BuilderDecorAbTestData() {
    return At(0);
}
const RvPlacementAbTestData& FerroWindFlowAbTestPlacementsPreset::SingleChestAbTestData() {
    return At(1);
}
const RvPlacementAbTestData& FerroWindFlowAbTestPlacementsPreset::ResultStarsAbTestData() {
    return At(2);
}
const RvPlacementAbTestData& FerroWindFlowAbTestPlacementsPreset::ResultCoinsAbTestData() {
    return At(3);
}
const RvPlacementAbTestData& FerroWindFlowAbTestPlacementsPreset::PowerMeterAbTestData() {
    return At(4);
}
const RvPlacementAbTestData& FerroWindFlowAbTestPlacementsPreset::ThreeItemShopAbTestData() {
    return At(5);
}
const RvPlacementAbTestData& FerroWindFlowAbTestPlacementsPreset::RouletteAbTestData() {
    return At(6);
}

FerroWindAbTestData::FerroWindAbTestData() {
    rewardSettings = FerroWindFlowAbTestPlacementsPreset::All();
}

}  // namespace Inkvale::UiKit
