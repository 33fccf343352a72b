/*
 * Passes the level delays and field bounds to a visitor by name, and looks up the gameplay delay
 * of a mode in its rows.
 */
#include "levels/settings/CommonLevelSettings.h"

#include "core/settings/FindRow.h"
#include "engine/base/Fields.h"

namespace Inkvale {

void CommonLevelSettings::GamePlayDelayData::Fields(FieldVisitor& visit) {
    visit("mode", mode);
    visit("delay", delay);
}

void CommonLevelSettings::Fields(FieldVisitor& visit) {
    visit("gamePlayDelayData", gamePlayDelayData);
    visit("loseEndDelay", loseEndDelay);
    visit("allTargetHittedEndDelay", allTargetHittedEndDelay);
    visit("allowShotDelay", allowShotDelay);
    visit("bonusLevelEndDelay", bonusLevelEndDelay);
    visit("bossLevelEndDelay", bossLevelEndDelay);
    visit("levelFieldBounds", levelFieldBounds);
}

float CommonLevelSettings::GetGameplayDelay(GameMode mode) const {
    // FindRow yields a row pointer, and ValueOf reads the delay through it, which leaves no branch
    // here for a mode without a row.
    return ValueOf(FindRow(gamePlayDelayData, &GamePlayDelayData::mode, mode), &GamePlayDelayData::delay);
}

}  // namespace Inkvale
