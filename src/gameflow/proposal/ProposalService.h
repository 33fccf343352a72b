#pragma once

#include <memory>

#include "gameflow/proposal/IProposalService.h"
#include "gameflow/proposal/rateus/RateUsProposal.h"
#include "gameflow/proposal/result/LevelSkip.h"
#include "gameflow/proposal/result/PremiumShopResultController.h"
#include "gameflow/proposal/result/ResultRewardController.h"
#include "gameflow/proposal/result/ShopResultController.h"
#include "gameflow/proposal/skins/SkinProposalStatistic.h"
#include "gameflow/proposal/skins/UiPanelRewardController.h"
#include "gameflow/proposal/skins/VideoWeaponSkin.h"

namespace Inkvale {

class IMusicService;
class IPlayerStatisticService;

/// Owns the proposals for the life of the app. They are built in the order of the members, and hear of a finished
/// level in that order; the events come last, made from `ProposalEvents` in the order
/// of its rows. Each is made in the constructor and never replaced.
class ProposalService final : public Object, public IProposalService {
public:
    ProposalService(IMusicService* musicService, ICommonStatisticsService* commonStatisticsService,
                    IAbTestService* abTestService, ILevelEnvironment* levelEnvironment, IRateUsService* rateUsService,
                    IShopService* shopService, IPlayerStatisticService* playerStatisticService);
    ~ProposalService() override;

    ResultRewardController* IngameCurrencyMultiplier() override { return &currencyMultiplier; }
    Inkvale::RouletteRewardController* RouletteRewardController() override { return rouletteReward.get(); }
    Inkvale::ShopResultController* ShopResultController() override { return &shop; }
    Inkvale::PremiumShopResultController* PremiumShopResultController() override { return &premiumShop; }
    Inkvale::RateUsProposal* RateUsProposal() override { return &rateUs; }
    Inkvale::SpinRouletteController* SpinRouletteController() override { return spinRoulette.get(); }
    Inkvale::ForceMeterController* ForceMeterController() override { return forceMeter.get(); }
    LevelSkip* LevelSkipProposal() override { return &levelSkip; }
    VideoShooterSkin* VideoShooterSkinProposal() override { return &videoShooterSkin; }
    VideoShooterSkin* VideoWeaponSkinProposal() override { return &videoWeaponSkin; }
    SkinProposalStatistic* SkinProposal() override { return &skinProposal; }
    UiPanelRewardController* UiPanelShooterSkinRewardController() override { return &shooterSkinPanel; }
    UiPanelRewardController* UiPanelWeaponSkinRewardController() override { return &weaponSkinPanel; }
    const std::vector<ProposalEvent>& Events() const override { return events; }

private:
    std::shared_ptr<Inkvale::RouletteRewardController> rouletteReward;
    Inkvale::ShopResultController shop;
    Inkvale::PremiumShopResultController premiumShop;
    ResultRewardController currencyMultiplier;
    Inkvale::RateUsProposal rateUs;
    std::shared_ptr<Inkvale::SpinRouletteController> spinRoulette;
    std::shared_ptr<Inkvale::ForceMeterController> forceMeter;
    LevelSkip levelSkip;
    VideoShooterSkin videoShooterSkin;
    VideoWeaponSkin videoWeaponSkin;
    SkinProposalStatistic skinProposal;
    UiPanelRewardController shooterSkinPanel;
    UiPanelRewardController weaponSkinPanel;
    /// Made last, from the list of event kinds, in its order.
    std::vector<ProposalEvent> events;
};

}  // namespace Inkvale
