#pragma once

#include <functional>

#include "core/level/ILevelOrderService.h"

namespace Inkvale {

class BoltreachLiveOpsLevelOrderService;
class LevelsOrder;

namespace LevelsOrderServiceSelector {

/// The aiming modes have an order of their own.
ILevelOrderService* Select(GameMode gameMode);
/// The one order of the aiming modes, which the spin-off event reads too.
BoltreachLiveOpsLevelOrderService* AimingModesOrder();
/// Where that order's levels are read: the spin-off, whose modes they are, sets it as its folder registers its
/// types. Asked once in each boot, when the order is first needed.
void SetAimingModesLevels(std::function<LevelsOrder&()> find);

}  // namespace LevelsOrderServiceSelector

}  // namespace Inkvale
