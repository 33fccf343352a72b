/*
 * Holds the pet controllers in shared pointers and lends them out as raw pointers through the
 * IPetsService getters. Callers get no ownership and must not delete what they receive.
 */
#pragma once

#include <memory>

#include "engine/base/Object.h"
#include "pets/service/IPetsService.h"

namespace Inkvale {

// Forward declarations are enough, because a shared_ptr member can be destroyed where its type is
// incomplete.
class IAbTestService;
class ICommonStatisticsService;
class ILevelControllerService;
class IPlayerStatisticService;
class IShopService;
class PetsChargeController;
class PetsInvokeController;
class PetsRestoreController;
class PetsTutorialController;

/// Owns the pet's four controllers for the whole run.
class PetsService final : public Object, public IPetsService {
public:
    PetsService(IShopService* shopService, ICommonStatisticsService* commonStatisticsService,
                ILevelControllerService* levelControllerService, IPlayerStatisticService* playerStatisticService,
                IAbTestService* abTestService);

    PetsChargeController* ChargeController() const override { return chargeController.get(); }
    PetsInvokeController* InvokeController() const override { return invokeController.get(); }
    PetsRestoreController* RestoreController() const override { return restoreController.get(); }
    PetsTutorialController* TutorialController() const override { return tutorialController.get(); }

private:
    // Declaration order is construction order. The charge controller must stay ahead of the invoke
    // and tutorial controllers, and the tutorial controller ahead of the restore controller.
    std::shared_ptr<PetsChargeController> chargeController;
    std::shared_ptr<PetsInvokeController> invokeController;
    std::shared_ptr<PetsTutorialController> tutorialController;
    std::shared_ptr<PetsRestoreController> restoreController;
};

}  // namespace Inkvale
