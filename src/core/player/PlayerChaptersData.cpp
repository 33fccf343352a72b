/*
 * Adds the count of completed chapters to the fields of the base record and, on construction,
 * passes each mode of `AllModes` to `OpenMode`.
 */
#include "core/player/PlayerChaptersData.h"

#include "core/keys/PrefsKeys.h"
#include "core/player/PlayerModesData.h"

namespace Inkvale {

void ChaptersInfo::Fields(FieldVisitor& visit) {
    HoldInfo::Fields(visit);
    visit("completedChapters", completedChapters);
}

PlayerChaptersData::PlayerChaptersData(PlayerModesData* playerModes)
    : chapterHolder(PrefsKeys::PlayerInfo::ChaptersInfo), playerModes(playerModes) {
    // Calls into `playerModes` at once, so that object must be fully built before this one.
    CheckOpenModes();
}

void PlayerChaptersData::CheckOpenModes() {
    for (const GameMode mode : PlayerModesData::AllModes()) playerModes->OpenMode(mode);
}

}  // namespace Inkvale
