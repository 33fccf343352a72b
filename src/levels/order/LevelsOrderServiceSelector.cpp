#include "levels/order/LevelsOrderServiceSelector.h"

#include "core/level/GameModeExtension.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "engine/base/ClassWide.h"
#include "levels/order/BoltreachLiveOpsLevelOrderService.h"
#include "levels/order/LevelsOrder.h"

namespace Inkvale {
namespace {

struct AimingModesOrderHolder {
    BoltreachLiveOpsLevelOrderService service{*IngameData::Settings().boltreach.liveOpsLevelsOrder};
};

}  // namespace

ILevelOrderService* LevelsOrderServiceSelector::Select(GameMode gameMode) {
    if (GameModeExtension::IsBoltreachLiveOps(gameMode)) return AimingModesOrder();
    return GameServices::Instance()->LevelOrderService();
}

BoltreachLiveOpsLevelOrderService* LevelsOrderServiceSelector::AimingModesOrder() {
    return &ClassWide<AimingModesOrderHolder>().service;
}

}  // namespace Inkvale
