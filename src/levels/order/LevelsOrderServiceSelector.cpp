/*
 * Decides which order service answers for a mode: the aiming modes share one service of their own,
 * and the other modes use the one from GameServices. The aiming service is built over a
 * LevelsOrder obtained through a function set from outside, so SetAimingModesLevels must run
 * before that service is first asked for.
 */
#include "levels/order/LevelsOrderServiceSelector.h"

#include <stdexcept>

#include "core/level/GameModeExtension.h"
#include "core/services/GameServices.h"
#include "core/utils/LentFunction.h"
#include "engine/base/ClassWide.h"
#include "levels/order/BoltreachLiveOpsLevelOrderService.h"
#include "levels/order/LevelsOrder.h"

namespace Inkvale {
namespace {

using AimingModesLevels = LentFunction<struct AimingModesLevelsLookup, LevelsOrder&()>;

LevelsOrder& FindAimingModesLevels() {
    // Without this check an early request would call a function that was never set; the exception
    // names the missing step instead.
    if (!AimingModesLevels::IsSet()) {
        throw std::logic_error(
            "the aiming modes have no order of levels: the spin-off sets it as it registers its types");
    }
    return AimingModesLevels::Call();
}

// The member initializer looks the levels up while the holder is being built, so that lookup's
// exception comes out of AimingModesOrder.
struct AimingModesOrderHolder {
    BoltreachLiveOpsLevelOrderService service{FindAimingModesLevels()};
};

}  // namespace

ILevelOrderService* LevelsOrderServiceSelector::Select(GameMode gameMode) {
    if (GameModeExtension::IsBoltreachLiveOps(gameMode)) return AimingModesOrder();
    return GameServices::Instance()->LevelOrderService();
}

BoltreachLiveOpsLevelOrderService* LevelsOrderServiceSelector::AimingModesOrder() {
    return &ClassWide<AimingModesOrderHolder>().service;
}

void LevelsOrderServiceSelector::SetAimingModesLevels(std::function<LevelsOrder&()> find) {
    AimingModesLevels::Set(std::move(find));
}

}  // namespace Inkvale
