/*
 * Builds the pet controllers and passes each one the services or sibling controllers it works
 * with. The charge controller has to exist first because the invoke and tutorial controllers take
 * its raw pointer; the restore controller needs the tutorial controller in the same way.
 */
#include "pets/service/PetsService.h"

#include "core/abtest/IAbTestService.h"
#include "core/shop/IShopService.h"
#include "core/statistics/ICommonStatisticsService.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "levels/controllers/ILevelControllerService.h"
#include "pets/service/PetsChargeController.h"
#include "pets/service/PetsInvokeController.h"
#include "pets/service/PetsRestoreController.h"
#include "pets/tutorial/PetsTutorialController.h"

namespace Inkvale {

// Members are initialised in the order the header declares them, not in the order of this list, so
// both have to change together.
PetsService::PetsService(IShopService* shopService, ICommonStatisticsService* commonStatisticsService,
                         ILevelControllerService* levelControllerService,
                         IPlayerStatisticService* playerStatisticService, IAbTestService* abTestService)
    : chargeController(Make<PetsChargeController>(levelControllerService, playerStatisticService, shopService)),
      invokeController(Make<PetsInvokeController>(chargeController.get())),
      tutorialController(Make<PetsTutorialController>(chargeController.get(), shopService, abTestService)),
      restoreController(Make<PetsRestoreController>(shopService, commonStatisticsService, tutorialController.get())) {}

}  // namespace Inkvale
