#pragma once

#include "core/abtest/AbTestData.h"
#include "core/keys/PrefsKeys.h"
#include "gameflow/proposal/result/ProposalResultController.h"

namespace Inkvale {

/// The shop that sells for gems.
class PremiumShopResultController final : public ProposalResultController {
public:
    PremiumShopResultController(SingleRewardPackSettings* settings, IAbTestService* abTestService,
                                ILevelEnvironment* levelEnvironment)
        : ProposalResultController(settings, PrefsKeys::Proposal::PremiumShopResultLevelsCounter,
                                   PrefsKeys::AbTest::UaPremiumShopResultAllow,
                                   PrefsKeys::AbTest::UaPremiumShopResultDeltaCount, abTestService, levelEnvironment) {}

private:
    bool AbAllowToPropose() const override { return AbData().isPremiumShopResultProposalEnabled; }
    int AbLevelsDeltaCount() const override { return AbData().finishedLevelsCountForPremiumShopResultPropose; }
    int AbMinLevelForShopResultProposeKey() const override {
        return AbData().minFinishedLevelsForPremiumShopResultPropose;
    }
    Inkvale::ScreenType ScreenType() const override { return Inkvale::ScreenType::PremiumShopResult; }
    std::string_view ShowsCountKey() const override { return PrefsKeys::Proposal::PremiumShopShowCounter; }
    std::string_view UaShopResultMinLevelKey() const override { return PrefsKeys::AbTest::UaPremiumShopResultMinLevel; }
};

}  // namespace Inkvale
