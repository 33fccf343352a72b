/*
 * Loads one pack of modes at construction and sets an order for each mode the pack contains, with
 * no sublevel replacements. Lookups then go through the base class, which wraps the index, while
 * IsIndexOverflow compares the unwrapped index with the length.
 */
#include "levels/order/BoltreachLiveOpsLevelOrderService.h"

#include "core/abtest/CommonMechanicAvailability.h"
#include "core/keys/PrefsKeys.h"
#include "core/player/PlayerModesData.h"
#include "core/settings/FindRow.h"
#include "levels/order/LevelsOrder.h"

namespace Inkvale {

BoltreachLiveOpsLevelOrderService::BoltreachLiveOpsLevelOrderService(LevelsOrder& levelsOrder) {
    const ModesPack& pack =
        ShouldLoadAlternativeLevelsPack() ? levelsOrder.LoadAbTestModesData({}) : levelsOrder.LoadModesData({});
    for (const GameMode mode : PlayerModesData::AllModes()) {
        if (const ModeData* authored = FindRow(pack, &ModeData::mode, mode)) SetOrder(mode, authored->chapters);
    }
}

bool BoltreachLiveOpsLevelOrderService::ShouldLoadAlternativeLevelsPack() const {
    const CommonMechanicAvailability packSwitch(PrefsKeys::Dev::DevAlternativeLevelsPackEnabled);
    // Until the switch has been changed, the alternative pack is used; after that the switch
    // decides.
    return !packSwitch.WasAvailabilityChanged() || packSwitch.IsMechanicAvailable();
}

std::optional<SublevelData> BoltreachLiveOpsLevelOrderService::FindDataWithoutOverflowCheck(GameMode mode,
                                                                                            int index) const {
    const std::optional<SublevelData> found = LevelOrderServiceBase::FindDataWithoutOverflowCheck(mode, index);
    // A mode that has an order with no entries still returns nullopt from the base; only a missing
    // order becomes a blank record.
    return HasOrder(mode) ? found : SublevelData();
}

bool BoltreachLiveOpsLevelOrderService::IsIndexOverflow(GameMode mode, int index) const {
    const std::vector<SublevelData>* order = RequireOrder(mode);
    // With 5 entries, index 4 is still inside and index 5 is past the end. A mode without an order
    // never counts as overflowed.
    return order != nullptr && index >= std::ssize(*order);
}

}  // namespace Inkvale
