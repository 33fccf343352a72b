/*
 * Picks a pack of modes once, at construction, and keeps for each mode either its authored order
 * or a shuffled one. FindData watches for an index past the end; when that happens it records the
 * overflow, generates a shuffle and reloads the orders before it answers. The pack is held by
 * reference, so it must stay valid as long as the service does.
 */
#include "levels/order/LevelOrderService.h"

#include "core/abtest/AbTestData.h"
#include "core/abtest/CommonMechanicAvailability.h"
#include "core/abtest/IAbTestService.h"
#include "core/keys/PrefsKeys.h"
#include "core/player/PlayerModesData.h"
#include "core/settings/FindRow.h"
#include "levels/order/LevelsOrder.h"
#include "pets/service/IPetsService.h"
#include "pets/tutorial/PetsTutorialController.h"

namespace Inkvale {

// The member order matters: ChoosePack reads abTestService, and the overflow helper takes
// modesData, so each must be initialised before the next.
LevelOrderService::LevelOrderService(LevelsOrder& levelsOrder, IAbTestService* abTestService, IPetsService* petsService)
    : abTestService(abTestService), modesData(ChoosePack(levelsOrder, petsService)), overflowingHelper(modesData) {
    LoadActualData();
}

bool LevelOrderService::ShouldLoadAlternativeLevelsPack() const {
    const CommonEnabledMechanicAvailability packSwitch(PrefsKeys::Dev::DevAlternativeLevelsPackEnabled);
    // A switch that has been changed wins over the test group's setting.
    return packSwitch.WasAvailabilityChanged() ? packSwitch.IsMechanicAvailable()
                                               : abTestService->CommonData().isUsedAlternativeLevels;
}

std::optional<SublevelData> LevelOrderService::FindData(GameMode mode, int index) {
    const ModeData* authored = FindRow(modesData, &ModeData::mode, mode);
    if (authored != nullptr && overflowingHelper.IsModeOverflowed(mode, index)) {
        // The overflow and the new shuffle must both be stored before LoadActualData, which asks
        // for them to decide between the authored and the shuffled order.
        overflowingHelper.AddOverflow(mode, index);
        // The generator gets the chapters of a copy, so the shared pack keeps its authored order.
        randomLevelsHelper.GenerateLevels(authored->Copy().chapters, mode);
        LoadActualData();
    }
    return FindDataWithoutOverflowCheck(mode, index);
}

const ModesPack& LevelOrderService::ChoosePack(LevelsOrder& levelsOrder, IPetsService* petsService) const {
    // This is a copy, because more replacements may be appended and the service's own list must
    // not grow.
    std::vector<AbTestReplaceData> replace = abTestService->CommonData().abTestSublevelsReplaceData;
    // Without a pets service, or while its bonus level tutorial is due to show, the extra
    // replacements are left out.
    if (petsService && !petsService->TutorialController()->IsShowBonusLevelTutorial()) {
        const auto& withoutPetLevel = abTestService->CommonData().petsServiceSettings.sublevelsReplaceData;
        replace.insert(replace.end(), withoutPetLevel.begin(), withoutPetLevel.end());
    }
    return ShouldLoadAlternativeLevelsPack() ? levelsOrder.LoadAbTestModesData(replace)
                                             : levelsOrder.LoadModesData(replace);
}

void LevelOrderService::LoadActualData() {
    for (const GameMode mode : PlayerModesData::AllModes()) {
        const ModeData* authored = FindRow(modesData, &ModeData::mode, mode);
        if (!overflowingHelper.WasModeOverflowed(mode)) {
            if (authored != nullptr) SetOrder(mode, authored->chapters, authored->specialUaLevels);
            continue;
        }
        const auto* shuffled = randomLevelsHelper.RandomedData(mode);
        // An overflowed mode may have no stored shuffle to use, so one is regenerated from the
        // authored chapters.
        if ((shuffled == nullptr || shuffled->empty()) && authored != nullptr) {
            shuffled = randomLevelsHelper.RegenerateData(authored->Copy().chapters, mode);
        }
        // With neither a shuffle nor authored data, the mode's order is left as it was.
        if (shuffled != nullptr) SetOrder(mode, *shuffled);
    }
}

}  // namespace Inkvale
