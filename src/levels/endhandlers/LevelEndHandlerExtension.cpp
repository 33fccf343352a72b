/*
 * Picks the end handler from the context of the loaded level. The level and the callback have no
 * part in the choice and are only passed on.
 */
#include "levels/endhandlers/LevelEndHandlerExtension.h"

#include "core/level/GameModeExtension.h"
#include "core/level/ILevelEnvironment.h"
#include "core/services/GameServices.h"
#include "levels/controllers/ILevelControllerService.h"
#include "levels/endhandlers/BonusLevelEndHandler.h"
#include "levels/endhandlers/BossLevelEndHandler.h"
#include "levels/endhandlers/LiveOpsCommonEndHandler.h"

namespace Inkvale {

std::shared_ptr<ILevelEndHandler> LevelEndHandlerExtension::DefineEnder(
    Level* level, const Callback<LevelState>& onStateChangeCallback) {
    const LevelContext& context = *GameServices::Instance()->LevelEnvironment()->Context();
    // The order of the tests matters. A boss level in such a mode must stop here, because it can
    // run out of ammunition, which BossLevelEndHandler does not watch for; LiveOpsCommonEndHandler
    // has its own step for bosses.
    if (GameModeExtension::IsBoltreachLiveOps(context.mode))
        return Make<LiveOpsCommonEndHandler>(level, onStateChangeCallback);
    if (context.isBossLevel) return Make<BossLevelEndHandler>(level, onStateChangeCallback);
    // This handler ends by its controller's event alone, so it gets neither the level nor the
    // state callback.
    if (context.isBonusLevel)
        return Make<BonusLevelEndHandler>(GameServices::Instance()->LevelControllerService()->BonusLevelController());
    return Make<CommonLevelEndHandler>(level, onStateChangeCallback);
}

}  // namespace Inkvale
