#pragma once

#include "engine/base/Enum.h"

namespace Inkvale {

/// The tutorials. Saves hold these values.
INKVALE_ENUM(TutorialType, None = 0, Sniper = 1, Shotgun = 2, AcidBottle = 3, Gravitygun = 4, SaveHostage = 5,
             SelfKill = 6, Portalgun = 7, DrawBonus = 8, Draw = 9, Monopoly = 10, BoltreachSniper = 11,
             MansionHammers = 12, PetMove = 13, DrawAlternative = 14, PetChargePoints = 15, PetInvoke = 16,
             PetLeagueTrial = 17, PetSeasonEventTrial = 18, PetLeagueMenu = 19, PetSeasonEventMenu = 20);

}  // namespace Inkvale
