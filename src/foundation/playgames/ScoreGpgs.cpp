/*
 * Turns a native leaderboard row into the game's form and can send its value back to the same
 * board.
 */
#include "foundation/playgames/ScoreGpgs.h"

#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/playgames/ISocialGpgs.h"

namespace Inkvale {

// The board's id comes separately because the native row does not carry it. The rank is narrowed
// from 64 bits to int.
ScoreGpgs::ScoreGpgs(ISocialGpgs* socialGpgs, const NativeScore& native, std::string leaderboardID)
    : leaderboardID(std::move(leaderboardID)),
      value(native.score),
      date(native.Date()),
      formattedValue(native.displayScore),
      userID(native.playerId),
      rank(static_cast<int>(native.rank)),
      socialGpgs(socialGpgs) {}

void ScoreGpgs::ReportScore(Callback<bool> callback) const {
    if (socialGpgs) return socialGpgs->ReportScore(value, leaderboardID, std::move(callback));
    CustomDebug::LogError("Can't report score!!!");
    callback(false);
}

}  // namespace Inkvale
