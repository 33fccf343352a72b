#pragma once

#include "engine/base/Callback.h"
#include "engine/base/DateTime.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class ICommonStatisticsService;
class IRateUsService;

/// Decides when to ask for a rating: at most once a day, and only of somebody who has played a while that day.
class RateUsProposal final : public Object {
public:
    static constexpr int matchesDelay = 6;

    RateUsProposal(ICommonStatisticsService* commonStatisticsService, IRateUsService* rateUsService);

    bool CanPropose() const;
    /// Calls back when the popup has hidden, or at once when the question is not due.
    void Propose(Callback<> onProposed);
    /// Opens the store page, and counts that as a rating whether or not it opened.
    void RateRequset();

    /// When the question was last put; one stored while the clock was ahead counts as now.
    DateTime ProposeDate() const;
    int ProposeMatchesCount() const;
    bool IsAtLeastOneDayPassed() const;
    bool IsMatchesDelaySpend() const;
    bool IsTodayMatchesDelaySpend() const;
    static bool ShouldShowEveryLevelUA();

private:
    Ref<ICommonStatisticsService> commonStatisticsService;
    Ref<IRateUsService> rateUsService;
};

}  // namespace Inkvale
