#pragma once

#include "engine/assets/Asset.h"
#include "levels/data/LevelBodyData.h"

namespace Inkvale {

/// The large half of a stored level, loaded on demand.
class LevelBody final : public Asset {
public:
    void Fields(FieldVisitor& visit) override;

    /// These three are for authoring tools. They move the records, so never use them on a loaded level.
    void LeaveOnlyMonolith(int monolithLevelObjectIndex);
    void UpdateBackground(int visualIndex, int levelObjectIndex, bool shouldOverride);
    void SwapLevelObjectIndexes(int from, int to);

    LevelBodyData data;
};

}  // namespace Inkvale
