#pragma once

#include "engine/base/Enum.h"

namespace Inkvale {

/// The notable hits that the game celebrates.
INKVALE_ENUM(PerfectType, None = 0, Headshot = 1, Legshot = 2, Bodyshot = 3, Boom = 4, AcidEnter = 5, ObjectDrop = 6,
             Multikill = 7, SkyFall = 8, SpikesEnter = 9, Armshot = 10, AcidFromProjectile = 11, Stumbling = 12,
             LimbKill = 13, LaserHit = 14, LeagueKill = 15);

}  // namespace Inkvale
