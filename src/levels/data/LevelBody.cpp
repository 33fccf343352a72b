/*
 * Passes a level's body to the visitor and edits its object records for authoring tools, finding
 * them by template index, which several records may share.
 */
#include "levels/data/LevelBody.h"

#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

void LevelBody::Fields(FieldVisitor& visit) {
    visit("data", data);
}

void LevelBody::LeaveOnlyMonolith(int monolithLevelObjectIndex) {
    // If no record has the index, the list ends up empty.
    std::erase_if(data.levelObjectsData, [&](const auto& record) { return record.index != monolithLevelObjectIndex; });
}

void LevelBody::UpdateBackground(int visualIndex, int levelObjectIndex, bool shouldOverride) {
    const auto isBackground = [&](const LevelObjectData& record) { return record.index == levelObjectIndex; };
    // Overriding clears the way for the check below, so a new background is made. Otherwise an
    // existing one stays and visualIndex goes unused.
    if (shouldOverride) std::erase_if(data.levelObjectsData, isBackground);
    if (std::ranges::any_of(data.levelObjectsData, isBackground)) return;

    const Json info = Json::MakeObject({{"spriteIndex", visualIndex}, {"sortingOrder", -1}});
    data.levelObjectsData.push_back({.index = levelObjectIndex, .isLockZ = true, .additionalInfo = info.Dump()});
    CustomDebug::LogFormat("Create background with index {0} by default.", levelObjectIndex);
}

void LevelBody::SwapLevelObjectIndexes(int from, int to) {
    for (LevelObjectData& record : data.levelObjectsData) {
        // Renumbers one way: with from 3 and to 5, records 3, 5, 7 become 5, 5, 7.
        if (record.index == from) record.index = to;
    }
}

}  // namespace Inkvale
