#include "levels/order/LevelsOrderServiceSelector.h"

#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "engine/base/ClassWide.h"
#include "levels/extensions/GameModeExtension.h"
#include "levels/order/BoltreachLiveOpsLevelOrderService.h"
#include "levels/order/LevelsOrder.h"

namespace Inkvale {
namespace {

struct AimingModesOrder {
    BoltreachLiveOpsLevelOrderService service{*IngameData::Settings().boltreach.liveOpsLevelsOrder};
};

}  // namespace

ILevelOrderService* LevelsOrderServiceSelector::Select(GameMode gameMode) {
    if (GameModeExtension::IsBoltreachLiveOps(gameMode)) return &ClassWide<AimingModesOrder>().service;
    return GameServices::Instance()->LevelOrderService();
}

}  // namespace Inkvale
