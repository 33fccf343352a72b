#include "gameflow/proposal/rateus/RateUsProposal.h"

#include "core/abtest/CommonMechanicAvailability.h"
#include "core/keys/PrefsKeys.h"
#include "core/persistence/StoredValues.h"
#include "core/statistics/ICommonStatisticsService.h"
#include "core/timers/TimeUtility.h"
#include "gameflow/proposal/rateus/IRateUsService.h"
#include "gameflow/proposal/rateus/RateUsSettings.h"
#include "platform/ISystemShell.h"
#include "platform/Platform.h"
#include "presentation/screens/UiScreenManager.h"

namespace Inkvale {

RateUsProposal::RateUsProposal(ICommonStatisticsService* commonStatisticsService, IRateUsService* rateUsService)
    : commonStatisticsService(commonStatisticsService), rateUsService(rateUsService) {}

bool RateUsProposal::CanPropose() const {
    return ShouldShowEveryLevelUA() ||
           (IsAtLeastOneDayPassed() && IsMatchesDelaySpend() && IsTodayMatchesDelaySpend() &&
            rateUsService->IsAvailable() && !rateUsService->IsRated());
}

void RateUsProposal::Propose(Callback<> onProposed) {
    if (!CanPropose()) return onProposed();
    CustomPreferenceStore::SetDateTime(PrefsKeys::Proposal::RateUsProposingData, DateTime::Now());
    CustomPreferenceStore::SetInt(PrefsKeys::Proposal::RateUsProposingMatches, commonStatisticsService->MatchesCount());
    Ui::UiScreenManager::Instance()->ForceShowScreen(ScreenType::RateUsFeedbackScreen, nullptr, onProposed);
}

void RateUsProposal::RateRequset() {
    // Stored before the store takes the player away, where the game may well end: the rating and its gift together.
    rateUsService->RateApplication();
    rateUsService->HoldReward();
    Platform::Shell().OpenUrl(RateUsSettings::Instance()->storeUrl);
}

DateTime RateUsProposal::ProposeDate() const {
    return StoredValues::PastDate(PrefsKeys::Proposal::RateUsProposingData).value_or(DateTime::MinValue());
}

int RateUsProposal::ProposeMatchesCount() const {
    return CustomPreferenceStore::GetInt(PrefsKeys::Proposal::RateUsProposingMatches);
}

bool RateUsProposal::IsAtLeastOneDayPassed() const {
    return TimeUtility::IsAtLeastOneDayPassed(ProposeDate(), DateTime::Now());
}

bool RateUsProposal::IsMatchesDelaySpend() const {
    return commonStatisticsService->MatchesCount() - ProposeMatchesCount() >= matchesDelay;
}

bool RateUsProposal::IsTodayMatchesDelaySpend() const {
    return commonStatisticsService->TodayMatchesCount() >= matchesDelay;
}

bool RateUsProposal::ShouldShowEveryLevelUA() {
    return CommonMechanicAvailability(PrefsKeys::Dev::DevRateUsEveryLevel).Decide(false);
}

}  // namespace Inkvale
