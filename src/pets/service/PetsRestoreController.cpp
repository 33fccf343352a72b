/*
 * Grants the default pet from the settings once the tutorial controller, the shop and the count of
 * finished levels allow it.
 */
#include "pets/service/PetsRestoreController.h"

#include "core/enums/GameMode.h"
#include "core/settings/IngameData.h"
#include "core/shop/IShopService.h"
#include "core/shop/SkinShops.h"
#include "core/statistics/ICommonStatisticsService.h"
#include "engine/base/Journal.h"
#include "pets/rewards/PetSkinReward.h"
#include "pets/service/PetLevelSettings.h"
#include "pets/tutorial/PetsTutorialController.h"

namespace Inkvale {

PetsRestoreController::PetsRestoreController(IShopService* shopService,
                                             ICommonStatisticsService* commonStatisticsService,
                                             PetsTutorialController* tutorialController)
    : shopService(shopService),
      commonStatisticsService(commonStatisticsService),
      tutorialController(tutorialController) {}

void PetsRestoreController::TryRestoreDefaultPet() {
    if (!tutorialController->IsShowBonusLevelTutorial()) return;

    const PetLevelSettings& settings = *IngameData::Settings().pets.levelSettings;
    PetSkinReward& reward = *settings.defaultPetSkinReward;
    // A pet already bought is not granted again, which makes repeated calls harmless. With an
    // unlock level of 5, 4 finished Draw levels are too few and 5 are enough.
    if (shopService->PetSkins()->IsBought(reward.skinType) ||
        commonStatisticsService->GetLevelsFinishedCount(GameMode::Draw) < settings.levelForUnlockDefaultPet)
        return;

    // Held in a local until the method returns, so the claim spans both the opening and the
    // applying.
    const Journal::Claim claim(Journal::IsOpen() ? "pets:default_pet" : "");
    reward.Open();
    reward.Apply();
}

}  // namespace Inkvale
