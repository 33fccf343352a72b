#pragma once

#include <string>

namespace Inkvale {

/// One entry of a mode's flattened order: a level id, and where it stands.
struct SublevelData {
    std::string nameId;
    /// 0 throughout a reshuffled order.
    int chapterIndex = 0;
    /// Its level's position in the chapter.
    int levelLocalIndex = 0;
    /// Its own position in that level, and how many the level has.
    int sublevelLocalIndex = 0;
    int sublevelsCount = 0;
    bool isEndOfLevel = false;

    bool operator==(const SublevelData&) const = default;
};

}  // namespace Inkvale
