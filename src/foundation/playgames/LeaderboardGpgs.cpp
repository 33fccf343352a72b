/*
 * Loads a board's rows through the social platform, followed by the player's own score where the
 * board shows others, and stores what arrives.
 */
#include "foundation/playgames/LeaderboardGpgs.h"

#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/playgames/ISocialGpgs.h"

namespace Inkvale {

LeaderboardGpgs::LeaderboardGpgs(ISocialGpgs* socialGpgs) : socialGpgs(socialGpgs) {}

void LeaderboardGpgs::LoadScores(Callback<bool> callback) {
    if (!socialGpgs) {
        CustomDebug::LogError("Error: can't load scores!");
        return callback(false);
    }
    loading = true;
    // The answer is only a reference, so the rows are copied. Absent and empty lists count alike
    // and leave the earlier scores in place.
    const auto onLoaded = [this, callback](const ISocialGpgs::Scores& loaded) {
        const bool hasAny = loaded && !loaded->empty();
        if (hasAny) scores = *loaded;
        // The loading flag stays up for the second load, whose result is then the one the callback
        // hears.
        if (hasAny && leaderboardType != LeaderboardType::CurrentPlayer) return LoadLocalUserScore(callback);
        loading = false;
        callback(hasAny);
    };
    socialGpgs->LoadScores(id, leaderboardType, timeScope, static_cast<int>(maxRange), {this, onLoaded});
}

void LeaderboardGpgs::LoadLocalUserScore(Callback<bool> callback) {
    if (!socialGpgs) {
        CustomDebug::LogError("Error: can't load local user scores!");
        return callback(false);
    }
    loading = true;
    const auto onLoaded = [this, callback](const ISocialGpgs::Scores& loaded) {
        loading = false;
        const bool hasAny = loaded && !loaded->empty();
        // A CurrentPlayer answer is parsed into a single row, so the front one is the player's
        // own.
        if (hasAny) localUserScore = loaded->front();
        callback(hasAny);
    };
    socialGpgs->LoadScores(id, LeaderboardType::CurrentPlayer, timeScope, -1, {this, onLoaded});
}

}  // namespace Inkvale
