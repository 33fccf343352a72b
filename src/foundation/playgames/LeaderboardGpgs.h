#pragma once

#include <optional>
#include <span>
#include <vector>

#include "foundation/diagnostics/NotImplementedException.h"
#include "foundation/playgames/LeaderboardConfiguration.h"
#include "foundation/playgames/ScoreGpgs.h"

namespace Inkvale {

/// A leaderboard and the scores last loaded of it. The callbacks hear whether there were any.
class LeaderboardGpgs final : public Object {
public:
    enum class UserScope { Global, FriendsOnly };
    struct RankRange {
        int from = 0;
        int count = 0;
    };

    explicit LeaderboardGpgs(ISocialGpgs* socialGpgs);

    /// A board that shows other players also loads the local one's score before it answers.
    void LoadScores(Callback<bool> callback);
    void LoadLocalUserScore(Callback<bool> callback);

    bool Loading() const { return loading; }
    const std::vector<ScoreGpgs>& Scores() const { return scores; }
    const std::optional<ScoreGpgs>& LocalUserScore() const { return localUserScore; }

    UserScope Scope() const { throw NotImplementedException(); }
    RankRange Range() const { throw NotImplementedException(); }
    void SetUserFilter(std::span<const std::string>) { throw NotImplementedException(); }

    std::string id;
    std::string title = "Default";
    unsigned maxRange = 25;
    TimeScope timeScope = TimeScope::AllTime;
    LeaderboardType leaderboardType = LeaderboardType::CurrentPlayer;

private:
    Ref<ISocialGpgs> socialGpgs;
    bool loading = false;
    std::vector<ScoreGpgs> scores;
    std::optional<ScoreGpgs> localUserScore;
};

}  // namespace Inkvale
