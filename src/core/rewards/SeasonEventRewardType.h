#pragma once

#include <array>

#include "engine/base/Enum.h"

namespace Inkvale {

/// The rows of the season track: a tap reward and a video reward at each level, then the prize and the bonus.
INKVALE_ENUM(SeasonEventRewardType, None = 0, Simple = 1, Pass = 2, Main = 3, Bonus = 4);

/// What a cell of the track shows, and what a tap on it does.
INKVALE_ENUM(SeasonEventCellState, None = 0, Claimed = 1, ReadyToClaim = 2, NotReached = 3, CanClaimForAds = 4,
             ReachedCanNotClaim = 5, ReachedCanNotClaimForAds = 6);

namespace SeasonEventRows {

inline constexpr std::array All{SeasonEventRewardType::Simple, SeasonEventRewardType::Pass, SeasonEventRewardType::Main,
                                SeasonEventRewardType::Bonus};

/// The rows that stand after the levels rather than at them.
inline bool IsNotSequence(SeasonEventRewardType row) {
    return row == SeasonEventRewardType::Main || row == SeasonEventRewardType::Bonus;
}

/// The rows that a video claims.
inline bool IsForVideo(SeasonEventRewardType row) {
    return row == SeasonEventRewardType::Pass || row == SeasonEventRewardType::Main;
}

}  // namespace SeasonEventRows

}  // namespace Inkvale
