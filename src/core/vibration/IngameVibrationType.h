#pragma once

#include "engine/base/Enum.h"

namespace Inkvale {

/// The moments of the game that can be felt.
INKVALE_ENUM(IngameVibrationType, None = 0, AcidProjectileBroke = 1, Ricochet = 2, PerfectReceive = 3,
             DynamiteExplosion = 4, ResultProgressBar = 5, NextModeOpen = 6, ModeEnterFromMainMenu = 7, RouletteEnd = 8,
             MinigunShot = 9, MonopolyJump = 10, PetAiming = 11, PetShot = 12, PetSoulTrail = 13, PetInvoked = 14,
             PetTrailMove = 15);

}  // namespace Inkvale
