/*
 * Stores a flat list of sublevels for each mode and answers lookups by index or by chapter and
 * level type. SetOrder fills the lists through a DataLoader. Lookups by index report a missing
 * mode in the log, while the others treat it as simply empty.
 */
#include "levels/order/LevelOrderServiceBase.h"

#include "foundation/diagnostics/CustomDebug.h"
#include "levels/order/DataLoader.h"
#include "levels/repository/LevelsContainer.h"

namespace Inkvale {

std::optional<SublevelData> LevelOrderServiceBase::FindData(GameMode mode, LevelType levelType,
                                                            int chapterIndex) const {
    const std::vector<SublevelData>* order = modesLoadedData.Find(mode);
    if (order == nullptr) return std::nullopt;
    // The first match in playing order wins if a chapter has several sublevels of this type.
    for (const SublevelData& sublevel : *order) {
        if (sublevel.chapterIndex == chapterIndex && LevelsContainer::GetLevelType(mode, sublevel.nameId) == levelType)
            return sublevel;
    }
    return std::nullopt;
}

std::optional<SublevelData> LevelOrderServiceBase::FindDataWithoutOverflowCheck(GameMode mode, int index) const {
    const std::vector<SublevelData>* order = RequireOrder(mode);
    // An empty order has to stop here, since its size is the divisor below.
    if (order == nullptr || order->empty()) return std::nullopt;
    // The index wraps round: index 7 in an order of 5 gives entry 2.
    return (*order)[static_cast<std::size_t>(index) % order->size()];
}

int LevelOrderServiceBase::FindLevelsCount(GameMode mode) const {
    const std::vector<SublevelData>* order = modesLoadedData.Find(mode);
    return order ? static_cast<int>(order->size()) : 0;
}

void LevelOrderServiceBase::SetOrder(GameMode mode, std::span<const ChapterData> chapters,
                                     std::span<const std::string> uaLevels) {
    DataLoader loader(chapters, uaLevels);
    loader.Load();
    // The list is copied out, as the loader ends with this call. An order already set for the mode
    // is replaced.
    modesLoadedData[mode] = loader.LoadedObject();
}

// A missing order is only logged, so callers must still handle null.
const std::vector<SublevelData>* LevelOrderServiceBase::RequireOrder(GameMode mode) const {
    if (!HasOrder(mode)) CustomDebug::LogFormat("Missing data. Mode = {0}", mode);
    return modesLoadedData.Find(mode);
}

}  // namespace Inkvale
