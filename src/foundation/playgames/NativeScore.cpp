/*
 * Names the JSON keys of one leaderboard row, which SocialGpgs parses through FromJson and
 * ToString writes back out.
 */
#include "foundation/playgames/NativeScore.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void NativeScore::Fields(FieldVisitor& visit) {
    visit("score", score);
    visit("timestampMillis", timestampMillis);
    visit("displayScore", displayScore);
    visit("playerId", playerId);
    visit("rank", rank);
}

std::string NativeScore::ToString() const {
    return ToJson(*this).Dump();
}

}  // namespace Inkvale
