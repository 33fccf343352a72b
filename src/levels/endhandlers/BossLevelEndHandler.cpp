/*
 * Reports the win after a boss delay, which starts only when the gameplay delay of
 * TargetsEndHandler has run out, so the two add up.
 */
#include "levels/endhandlers/BossLevelEndHandler.h"

#include "core/settings/IngameData.h"
#include "levels/settings/CommonLevelSettings.h"

namespace Inkvale {

void BossLevelEndHandler::OnWon() {
    EndAfter(IngameData::Settings().level->bossLevelEndDelay, LevelResult::Complete);
}

}  // namespace Inkvale
