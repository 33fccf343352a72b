#pragma once

#include "core/statistics/SkinProposalStatistic.h"
#include "gameflow/proposal/IProposalService.h"
#include "gameflow/proposal/rateus/RateUsProposal.h"
#include "gameflow/proposal/result/LevelSkip.h"
#include "gameflow/proposal/result/PremiumShopResultController.h"
#include "gameflow/proposal/result/ResultRewardController.h"
#include "gameflow/proposal/result/ShopResultController.h"
#include "gameflow/proposal/skins/UiPanelRewardController.h"
#include "gameflow/proposal/skins/VideoWeaponSkin.h"

namespace Inkvale {

/// Owns the proposals. They are built in the order of the members, and hear of a finished level in that order.
class ProposalService final : public Object, public IProposalService {
public:
    ProposalService(ICommonStatisticsService* commonStatisticsService, IAbTestService* abTestService,
                    ILevelEnvironment* levelEnvironment, IRateUsService* rateUsService, IShopService* shopService);

    ResultRewardController* IngameCurrencyMultiplier() override { return &currencyMultiplier; }
    Inkvale::ShopResultController* ShopResultController() override { return &shop; }
    Inkvale::PremiumShopResultController* PremiumShopResultController() override { return &premiumShop; }
    Inkvale::RateUsProposal* RateUsProposal() override { return &rateUs; }
    LevelSkip* LevelSkipProposal() override { return &levelSkip; }
    VideoShooterSkin* VideoShooterSkinProposal() override { return &videoShooterSkin; }
    VideoShooterSkin* VideoWeaponSkinProposal() override { return &videoWeaponSkin; }
    SkinProposalStatistic* SkinProposal() override { return &skinProposal; }
    UiPanelRewardController* UiPanelShooterSkinRewardController() override { return &shooterSkinPanel; }
    UiPanelRewardController* UiPanelWeaponSkinRewardController() override { return &weaponSkinPanel; }

private:
    Inkvale::ShopResultController shop;
    Inkvale::PremiumShopResultController premiumShop;
    ResultRewardController currencyMultiplier;
    Inkvale::RateUsProposal rateUs;
    LevelSkip levelSkip;
    VideoShooterSkin videoShooterSkin;
    VideoWeaponSkin videoWeaponSkin;
    SkinProposalStatistic skinProposal;
    UiPanelRewardController shooterSkinPanel;
    UiPanelRewardController weaponSkinPanel;
};

}  // namespace Inkvale
