#pragma once

#include "gameflow/proposal/ProposalContracts.h"

namespace Inkvale {

struct AbTestData;
class AdsSkinPanelsSettings;
class IAbTestService;
class ICommonStatisticsService;

/// Whether the outfit panel may be offered. After its first grant, the menu alerts each time it is ready again.
class VideoShooterSkin : public Object, public IProposable, public IAlertable {
public:
    VideoShooterSkin(AdsSkinPanelsSettings* proposalSettings, IAbTestService* abTestService,
                     ICommonStatisticsService* commonStatisticsService);

    bool IsAvailable() const override;
    bool CanPropose() const override;
    /// Only notes that a skin was granted; it never calls back.
    void Propose(Callback<bool> onProposed) override;
    bool CanShowAlert() const override { return SuccessfulProposeCount() > 0 && CanPropose() && !WasShownProposal(); }
    void OnProposalWasShown() override;

    int SuccessfulProposeCount() const;
    bool WasShownProposal() const;
    virtual std::string_view VideoPlacement() const { return "shooter_skins_panel"; }

protected:
    const AbTestData& AbData() const;
    int FinishedLevels() const;

private:
    virtual bool IsMechanicsAvailable() const;
    virtual bool IsMinLevelReached() const;
    virtual std::string_view ProposeCountKey() const;
    virtual std::string_view WasShownKey() const;

    Ref<AdsSkinPanelsSettings> proposalSettings;
    Ref<IAbTestService> abTestService;
    Ref<ICommonStatisticsService> commonStatisticsService;
};

}  // namespace Inkvale
