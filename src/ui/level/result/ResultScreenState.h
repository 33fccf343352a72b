#pragma once

#include "engine/base/Enum.h"

namespace Inkvale {

class LevelContext;
class LevelProgress;

/// The looks of the result screen.
INKVALE_ENUM(ResultScreenState, None = 0, Lose = 1, LevelComplete = 2, CanClaimSkin = 3, Paused = 4, BonusComplete = 5,
             BossComplete = 6, LiveopsComplete = 7, LiveopsProposalEnd = 8);

namespace ResultScreenStateExtension {

/// The look for how the level stands. What makes no sense is logged and shown as a loss.
ResultScreenState DefineState(const LevelProgress* levelProgress, const LevelContext* levelContext);
/// The outfit's bar is full, and the player has seen it fill.
bool CanClaimVideoSkin(const LevelProgress& levelProgress);

}  // namespace ResultScreenStateExtension

}  // namespace Inkvale
