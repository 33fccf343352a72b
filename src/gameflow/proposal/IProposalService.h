#pragma once

#include <vector>

#include "gameflow/proposal/ProposalEvents.h"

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

/// The registry of everything that the game proposes to the player, in the order in which it is built. A getter
/// answers none while its feature is switched off in this build; to a caller, none means unavailable and inactive.
class IProposalService {
public:
    virtual ~IProposalService() = default;

    virtual ResultRewardController* IngameCurrencyMultiplier() = 0;
    virtual Inkvale::RouletteRewardController* RouletteRewardController() = 0;
    virtual Inkvale::ShopResultController* ShopResultController() = 0;
    virtual Inkvale::PremiumShopResultController* PremiumShopResultController() = 0;
    virtual Inkvale::RateUsProposal* RateUsProposal() = 0;
    virtual Inkvale::SpinRouletteController* SpinRouletteController() = 0;
    virtual Inkvale::ForceMeterController* ForceMeterController() = 0;
    virtual LevelSkip* LevelSkipProposal() = 0;
    virtual VideoShooterSkin* VideoShooterSkinProposal() = 0;
    virtual VideoShooterSkin* VideoWeaponSkinProposal() = 0;
    virtual SkinProposalStatistic* SkinProposal() = 0;
    virtual Inkvale::MansionProposeController* MansionProposeController() = 0;
    virtual Inkvale::MansionRewardController* MansionRewardController() = 0;
    virtual UiPanelRewardController* UiPanelShooterSkinRewardController() = 0;
    virtual UiPanelRewardController* UiPanelWeaponSkinRewardController() = 0;
    virtual Inkvale::MonopolyProposeController* MonopolyProposeController() = 0;
    virtual Inkvale::BoltreachProposeController* BoltreachProposeController() = 0;
    virtual Inkvale::SeasonEventProposeController* SeasonEventProposeController() = 0;
    virtual Inkvale::LeagueProposeController* LeagueProposeController() = 0;
    virtual Inkvale::HappyHoursLeagueProposeController* HappyHoursLeagueProposeController() = 0;
    virtual Inkvale::HappyHoursSeasonEventProposeController* HappyHoursSeasonEventProposeController() = 0;

    /// The timed events that this build makes, in the order of their kinds: start-up and the reminders go through it.
    virtual const std::vector<ProposalEvent>& Events() const = 0;

    /// Whether a level collects skulls for the league now.
    virtual bool IsSkullsCollectAvailable() = 0;
};

}  // namespace Inkvale
