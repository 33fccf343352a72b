/*
 * Reads the player's level from the statistics service at each call, and answers 1 while there is
 * none.
 */
#include "kit/KitAdsInfo.h"

#include "foundation/contracts/IStatisticsManager.h"
#include "foundation/services/Services.h"

namespace Inkvale {

int KitAdsInfo::CurrentPlayerLevel() {
    const Ref<IStatisticsManager> statistics = Services::StatisticsManager();
    return statistics ? statistics->CurrentLevelNumber() : 1;
}

}  // namespace Inkvale
