#pragma once

#include "levels/data/LevelObjectData.h"
#include "levels/model/Linker.h"

namespace Inkvale {

/// What a level is built from.
struct LevelBodyData {
    void Fields(FieldVisitor& visit);
    /// Mends the surplus brace that an old authoring tool left in coin records.
    void Refresh();

    /// In order of creation.
    std::vector<LevelObjectData> levelObjectsData;
    Linker::Data linkerData;
    /// The ink allowance: how far all shooters together may draw.
    float pathDistance = 0;
};

}  // namespace Inkvale
