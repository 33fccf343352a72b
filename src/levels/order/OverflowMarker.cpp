/*
 * Works out how many full passes of a mode's order lie before an index, and compares that with the
 * number recorded in the player's preferences. A new pass shows as IsModeOverflowed until
 * AddOverflow records it. The pack is held by reference and must outlive the marker.
 */
#include "levels/order/OverflowMarker.h"

#include "core/keys/PrefsKeys.h"
#include "core/persistence/StoredValues.h"
#include "core/settings/FindRow.h"
#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

OverflowMarker::OverflowMarker(const ModesPack& modesData) : modesData(modesData) {
    if (auto stored = StoredValues::Record<OrderedMap<GameMode, int>>(PrefsKeys::PlayerInfo::HoldedLevels)) {
        overflowsDict = std::move(*stored);
    } else {
        for (const ModeData& mode : modesData) overflowsDict[mode.mode] = 0;
    }
}

int OverflowMarker::SublevelsCount(GameMode mode) const {
    const ModeData* data = FindRow(modesData, &ModeData::mode, mode);
    return data ? data->SublevelsCount() : 0;
}

int OverflowMarker::CurrentOverflowsCount(GameMode mode, int index) const {
    const int count = SublevelsCount(mode);
    // With 10 sublevels, index 9 gives 0, index 10 gives 1 and index 25 gives 2. A mode that is
    // unknown or has no sublevels gives 0 rather than a division by zero.
    return count == 0 ? 0 : index / count;
}

bool OverflowMarker::IsModeOverflowed(GameMode mode, int index) const {
    return GetElement(mode) < CurrentOverflowsCount(mode, index);
}

int OverflowMarker::GetElement(GameMode mode) const {
    if (!overflowsDict.Contains(mode)) CustomDebug::LogFormat("Missing key in dict. Mode : {0}", mode);
    return overflowsDict.GetOr(mode);
}

void OverflowMarker::AddElement(GameMode mode, int value) {
    // The value replaces the recorded one and is not added to it. The whole dictionary is stored
    // again on each change.
    overflowsDict[mode] = value;
    CustomPreferenceStore::SetObjectValue(PrefsKeys::PlayerInfo::HoldedLevels, overflowsDict);
}

}  // namespace Inkvale
