#include "ads/AdsNecessaryInfo.h"

#include "core/services/GameServices.h"
#include "core/startup/GameManager.h"
#include "core/statistics/ICommonStatisticsService.h"

namespace Inkvale {

bool AdsNecessaryInfo::IsPersonalDataDeleted() {
    // Asking for the instance during start-up would create a bare manager in place of the real one.
    const Ref<GameManager> gameManager = GameManager::InstanceIfExist();
    return gameManager && gameManager->IsDataDeleted();
}

int AdsNecessaryInfo::CurrentPlayerLevel() {
    return GameServices::IsInstanceExist()
               ? GameServices::Instance()->CommonStatisticService()->UniqueLevelsFinishedCount()
               : 0;
}

}  // namespace Inkvale
