#pragma once

#include "core/level/ILevelOrderService.h"

namespace Inkvale {

class BoltreachLiveOpsLevelOrderService;

namespace LevelsOrderServiceSelector {

/// The aiming modes have an order of their own.
ILevelOrderService* Select(GameMode gameMode);
/// The one order of the aiming modes, which the spin-off event reads too.
BoltreachLiveOpsLevelOrderService* AimingModesOrder();

}  // namespace LevelsOrderServiceSelector

}  // namespace Inkvale
