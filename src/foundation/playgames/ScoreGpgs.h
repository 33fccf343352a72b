/*
 * Holds one score as plain values, with a reference to the platform that ReportScore goes through.
 */
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "foundation/playgames/NativeScore.h"

namespace Inkvale {

class ISocialGpgs;

/// One player's line on one leaderboard.
class ScoreGpgs {
public:
    ScoreGpgs(ISocialGpgs* socialGpgs, const NativeScore& native, std::string leaderboardID);

    void ReportScore(Callback<bool> callback) const;

    std::string leaderboardID;
    // This and the rank have no default, so a score is made only from a native row or from another
    // score.
    std::int64_t value;
    DateTime date;
    std::string formattedValue;
    std::string userID;
    int rank;

private:
    Ref<ISocialGpgs> socialGpgs;
};

}  // namespace Inkvale
