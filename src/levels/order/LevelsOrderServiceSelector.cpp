#include "levels/order/LevelsOrderServiceSelector.h"

#include "core/level/GameModeExtension.h"
#include "core/services/GameServices.h"
#include "engine/base/ClassWide.h"
#include "levels/order/BoltreachLiveOpsLevelOrderService.h"
#include "levels/order/LevelsOrder.h"

namespace Inkvale {
namespace {

// Set once per process while the types are registered; not class-wide, since tests that boot the game again keep
// the types that they registered.
std::function<LevelsOrder&()>& AimingModesLevels() {
    static std::function<LevelsOrder&()> find;
    return find;
}

LevelsOrder& FindAimingModesLevels() {
    if (!AimingModesLevels()) {
        throw std::logic_error(
            "the aiming modes have no order of levels: the spin-off sets it as it registers its types");
    }
    return AimingModesLevels()();
}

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
    AimingModesLevels() = std::move(find);
}

}  // namespace Inkvale
