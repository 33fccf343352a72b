#pragma once

#include "core/enums/GameMode.h"

namespace Inkvale {

/// Says which colour profile a chapter wears.
class ILevelGraphicService {
public:
    virtual ~ILevelGraphicService() = default;

    /// 0, with a log line, for a chapter that has none.
    virtual int GetLevelProfileIndex(GameMode mode, int chapterIndex, int levelIndex) const = 0;
    virtual bool IsLevelProfileExists(GameMode mode, int chapterIndex, int levelIndex) const = 0;
    virtual int RandomRewardProposalSceneIndex() const = 0;
};

}  // namespace Inkvale
