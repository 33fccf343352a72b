#pragma once

#include <string>
#include <vector>

#include "core/rewards/RewardData.h"
#include "events/league/LeagueRewardController.h"

namespace Inkvale {

/// One reward granted with the decision that earned it, kept as the player is to be shown it: its stored text and, for
/// a chest, the texts of what it held when it was opened.
struct GrantedLeagueReward {
    void Fields(FieldVisitor& visit);

    std::string reward;
    std::vector<std::string> contents;
};

/// Rewards granted under one claim that the player has not yet been shown.
struct UnseenLeagueRewards {
    void Fields(FieldVisitor& visit);

    /// Of rewards opened under `claim` a moment ago; nulls left out.
    static UnseenLeagueRewards Of(std::string claim, const RewardList& opened);
    /// A new copy at every call, each chest holding what it held; what this version cannot read is left out.
    RewardList Rewards() const;

    std::string claim;
    std::vector<GrantedLeagueReward> rewards;
};

/// The end of a period, decided and paid, that the player has not yet been shown: the places of its board with what
/// each pays, and what the player's place paid.
struct UnseenLeagueEnd {
    void Fields(FieldVisitor& visit);

    /// The places, their rewards read from the period's stored places, for the end screen.
    std::vector<ILeagueRewardController::PositionRewardData> Places() const;

    std::string liveOpsId;
    /// False for the rewards that an older version had claimed and not yet granted: its end screen had been shown.
    bool hasEndScreen = true;
    std::vector<ILeagueRewardController::PositionRewardData> places;
    UnseenLeagueRewards paid;
};

}  // namespace Inkvale
