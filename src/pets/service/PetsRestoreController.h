#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class ICommonStatisticsService;
class IShopService;
class PetsTutorialController;

/// Grants the default pet to a player who is past the level that gives it and does not own it.
class PetsRestoreController final : public Object {
public:
    PetsRestoreController(IShopService* shopService, ICommonStatisticsService* commonStatisticsService,
                          PetsTutorialController* tutorialController);

    void TryRestoreDefaultPet();

private:
    Ref<IShopService> shopService;
    Ref<ICommonStatisticsService> commonStatisticsService;
    Ref<PetsTutorialController> tutorialController;
};

}  // namespace Inkvale
