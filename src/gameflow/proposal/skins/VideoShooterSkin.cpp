/*
 * Decides whether a skin panel can be offered by combining an A/B switch, a level threshold, the
 * rewards left and the cooldown. Propose and OnProposalWasShown keep a grant count and a shown
 * flag in preferences, from which the header's alert check works. The switch, threshold and keys
 * are virtual, so that another panel can reuse the same flow.
 */
#include "gameflow/proposal/skins/VideoShooterSkin.h"

#include "core/abtest/AbTestData.h"
#include "core/abtest/IAbTestService.h"
#include "core/keys/PrefsKeys.h"
#include "core/statistics/ICommonStatisticsService.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "gameflow/proposal/skins/AdsSkinPanelsSettings.h"

namespace Inkvale {

VideoShooterSkin::VideoShooterSkin(AdsSkinPanelsSettings* proposalSettings, IAbTestService* abTestService,
                                   ICommonStatisticsService* commonStatisticsService)
    : proposalSettings(proposalSettings),
      abTestService(abTestService),
      commonStatisticsService(commonStatisticsService) {}

bool VideoShooterSkin::IsAvailable() const {
    return IsMechanicsAvailable() && IsMinLevelReached() && proposalSettings->IsAnyCommonRewardAvailable();
}

bool VideoShooterSkin::CanPropose() const {
    // The cooldown is asked last, and only then does the panel need Initialize to have run;
    // without it IsCoolDownExpired throws.
    return IsAvailable() && proposalSettings->IsCoolDownExpired();
}

void VideoShooterSkin::Propose(Callback<bool>) {
    CustomPreferenceStore::SetInt(ProposeCountKey(), SuccessfulProposeCount() + 1);
    // Each grant clears the flag, so the alert can show once more when the cooldown has run out.
    CustomPreferenceStore::SetBool(WasShownKey(), false);
}

void VideoShooterSkin::OnProposalWasShown() {
    CustomPreferenceStore::SetBool(WasShownKey(), true);
}

int VideoShooterSkin::SuccessfulProposeCount() const {
    return CustomPreferenceStore::GetInt(ProposeCountKey());
}

bool VideoShooterSkin::WasShownProposal() const {
    return CustomPreferenceStore::GetBool(WasShownKey());
}

const AbTestData& VideoShooterSkin::AbData() const {
    return abTestService->CommonData();
}

int VideoShooterSkin::FinishedLevels() const {
    return commonStatisticsService->LevelsFinishedCount();
}

bool VideoShooterSkin::IsMechanicsAvailable() const {
    return AbData().isVideoShooterSkinProposalAvailable;
}

bool VideoShooterSkin::IsMinLevelReached() const {
    // The threshold is inclusive: with a minimum of 5, the fifth finished level is enough.
    return FinishedLevels() >= AbData().videoShooterSkinProposalMinLevel;
}

std::string_view VideoShooterSkin::ProposeCountKey() const {
    return PrefsKeys::Proposal::VideoShooterSkinProposeCountKey;
}

std::string_view VideoShooterSkin::WasShownKey() const {
    return PrefsKeys::Proposal::VideoShooterSkinWasShownKey;
}

}  // namespace Inkvale
