/*
 * Fills in the hooks of the shared proposal controller for the roulette: the A/B hooks read
 * `AbData()` at each call and hold no copy here, while the screen type and the preference keys are
 * fixed.
 */
#pragma once

#include "core/abtest/AbTestData.h"
#include "core/keys/PrefsKeys.h"
#include "gameflow/proposal/result/ProposalResultController.h"

namespace Inkvale {

class RouletteRewardPackSettings;

/// The chest lottery that follows some levels. Its show counter is kept under the bare prefix of its level counters.
class RouletteRewardController final : public ProposalResultController {
public:
    RouletteRewardController(RouletteRewardPackSettings* settings, IAbTestService* abTestService,
                             ILevelEnvironment* levelEnvironment);

    RouletteRewardPackSettings* Settings() const { return settings; }

private:
    bool AbAllowToPropose() const override { return AbData().isRouletteResultProposalEnabled; }
    int AbLevelsDeltaCount() const override { return AbData().finishedLevelsCountForRoulettePropose; }
    int AbMinLevelForShopResultProposeKey() const override { return AbData().minFinishedLevelsForRoulettePropose; }
    // The qualified name is needed because inside the class `ScreenType` means this method.
    Inkvale::ScreenType ScreenType() const override { return Inkvale::ScreenType::Roulette; }
    // The constructor passes the same key to the base, so the two must change together.
    std::string_view ShowsCountKey() const override { return PrefsKeys::Proposal::RouletteLevelsCounter; }
    std::string_view UaShopResultMinLevelKey() const override { return PrefsKeys::AbTest::UaRouletteMinLevel; }

    Ref<RouletteRewardPackSettings> settings;
};

}  // namespace Inkvale
