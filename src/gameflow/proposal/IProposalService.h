#pragma once

#include <vector>

#include "gameflow/proposal/ProposalEvents.h"

namespace Inkvale {

class ForceMeterController;
class LevelSkip;
class PremiumShopResultController;
class RateUsProposal;
class ResultRewardController;
class RouletteRewardController;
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
    virtual UiPanelRewardController* UiPanelShooterSkinRewardController() = 0;
    virtual UiPanelRewardController* UiPanelWeaponSkinRewardController() = 0;

    /// The events that this build makes, in the order of their kinds: start-up, the reminders and the events'
    /// lookups (`events/EventLookups.h`) go through it.
    virtual const std::vector<ProposalEvent>& Events() const = 0;
};

}  // namespace Inkvale
