/*
 * Chooses the launcher from the first-launch flag of the common statistics: straight into a level
 * when it is set, the main menu otherwise.
 */
#include "app/startup/GameLauncherExtension.h"

#include "app/startup/CommonLauncher.h"
#include "app/startup/FirstEnterLauncher.h"
#include "core/services/GameServices.h"
#include "core/statistics/ICommonStatisticsService.h"

namespace Inkvale {

std::unique_ptr<IGameLauncher> GameLauncherExtension::Define() {
    if (GameServices::Instance()->CommonStatisticService()->IsFirstLaunch())
        return std::make_unique<FirstEnterLauncher>();
    return std::make_unique<CommonLauncher>();
}

}  // namespace Inkvale
