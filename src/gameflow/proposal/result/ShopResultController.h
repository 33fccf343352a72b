/*
 * Feeds the shop's preference keys, A/B values and screen type to the proposal logic of its base,
 * and holds no state of its own.
 */
#pragma once

#include "core/abtest/AbTestData.h"
#include "core/keys/PrefsKeys.h"
#include "gameflow/proposal/result/ProposalResultController.h"

namespace Inkvale {

/// The shop of skins and coins that follows some levels.
class ShopResultController final : public ProposalResultController {
public:
    ShopResultController(SingleRewardPackSettings* settings, IAbTestService* abTestService,
                         ILevelEnvironment* levelEnvironment)
        : ProposalResultController(settings, PrefsKeys::Proposal::ShopResultLevelsCounter,
                                   PrefsKeys::AbTest::UaShopResultAllow, PrefsKeys::AbTest::UaShopResultDeltaCount,
                                   abTestService, levelEnvironment) {}

private:
    // Consulted only while no allow switch is stored, since AllowToPropose puts that switch first.
    bool AbAllowToPropose() const override { return AbData().isShopResultProposalEnabled; }
    // A stored delta takes the place of this one in the same way.
    int AbLevelsDeltaCount() const override { return AbData().finishedLevelsCountForShopResultPropose; }
    int AbMinLevelForShopResultProposeKey() const override { return AbData().minFinishedLevelsForShopResultPropose; }
    // The enum is written with its namespace because this method's own name hides it inside the
    // class.
    Inkvale::ScreenType ScreenType() const override { return Inkvale::ScreenType::ShopResult; }
    // The view owns no text, so the key behind it must outlive its use.
    std::string_view ShowsCountKey() const override { return PrefsKeys::Proposal::ShopShowCounter; }
    std::string_view UaShopResultMinLevelKey() const override { return PrefsKeys::AbTest::UaShopResultMinLevel; }
};

}  // namespace Inkvale
