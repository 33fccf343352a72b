#pragma once

#include "levels/order/ILevelOrderService.h"

namespace Inkvale {

namespace LevelsOrderServiceSelector {

/// The aiming modes have an order of their own.
ILevelOrderService* Select(GameMode gameMode);

}  // namespace LevelsOrderServiceSelector

}  // namespace Inkvale
