#pragma once

#include <optional>

#include "core/enums/GameMode.h"
#include "core/enums/LevelType.h"
#include "core/level/SublevelData.h"

namespace Inkvale {

/// Says which sublevel is played at each index of a mode.
class ILevelOrderService {
public:
    virtual ~ILevelOrderService() = default;

    virtual bool ShouldLoadAlternativeLevelsPack() const = 0;
    /// An index past the end of the order may start a new, reshuffled pass.
    virtual std::optional<SublevelData> FindData(GameMode mode, int index) = 0;
    /// The chapter's first sublevel of that type.
    virtual std::optional<SublevelData> FindData(GameMode mode, LevelType levelType, int chapterIndex) const = 0;
    virtual std::optional<SublevelData> FindDataWithoutOverflowCheck(GameMode mode, int index) const = 0;
    /// Counts sublevels.
    virtual int FindLevelsCount(GameMode mode) const = 0;
    /// The passes through the order that have been completed.
    virtual int FindOverflowCount(GameMode mode, int index) const = 0;
};

}  // namespace Inkvale
