#pragma once

namespace Inkvale {

class BoltreachProposeController;
class ForceMeterController;
class HappyHoursLeagueProposeController;
class HappyHoursSeasonEventProposeController;
class LeagueProposeController;
class LevelSkip;
class MansionProposeController;
class MansionRewardController;
class MonopolyProposeController;
class PremiumShopResultController;
class RateUsProposal;
class ResultRewardController;
class RouletteRewardController;
class SeasonEventProposeController;
class ShopResultController;
class SkinProposalStatistic;
class SpinRouletteController;
class UiPanelRewardController;
class VideoShooterSkin;

/// The registry of everything that the game proposes to the player.
class IProposalService {
public:
    virtual ~IProposalService() = default;

    virtual ResultRewardController* IngameCurrencyMultiplier() = 0;
    virtual Inkvale::ShopResultController* ShopResultController() = 0;
    virtual Inkvale::PremiumShopResultController* PremiumShopResultController() = 0;
    virtual Inkvale::RateUsProposal* RateUsProposal() = 0;
    virtual LevelSkip* LevelSkipProposal() = 0;
    virtual VideoShooterSkin* VideoShooterSkinProposal() = 0;
    virtual VideoShooterSkin* VideoWeaponSkinProposal() = 0;
    virtual SkinProposalStatistic* SkinProposal() = 0;
    virtual UiPanelRewardController* UiPanelShooterSkinRewardController() = 0;
    virtual UiPanelRewardController* UiPanelWeaponSkinRewardController() = 0;

    /// The features that the game does not have. To a caller, none means unavailable, inactive and no multiplier.
    bool IsSkullsCollectAvailable() const { return false; }
    Inkvale::RouletteRewardController* RouletteRewardController() { return nullptr; }
    Inkvale::SpinRouletteController* SpinRouletteController() { return nullptr; }
    Inkvale::ForceMeterController* ForceMeterController() { return nullptr; }
    Inkvale::MansionProposeController* MansionProposeController() { return nullptr; }
    Inkvale::MansionRewardController* MansionRewardController() { return nullptr; }
    Inkvale::MonopolyProposeController* MonopolyProposeController() { return nullptr; }
    Inkvale::BoltreachProposeController* BoltreachProposeController() { return nullptr; }
    Inkvale::SeasonEventProposeController* SeasonEventProposeController() { return nullptr; }
    Inkvale::LeagueProposeController* LeagueProposeController() { return nullptr; }
    Inkvale::HappyHoursLeagueProposeController* HappyHoursLeagueProposeController() { return nullptr; }
    Inkvale::HappyHoursSeasonEventProposeController* HappyHoursSeasonEventProposeController() { return nullptr; }
};

}  // namespace Inkvale
