#pragma once

#include "core/enums/GameMode.h"
#include "core/persistence/InfoHolder.h"

namespace Inkvale {

class PlayerModesData;

struct ChaptersInfo : HoldInfo<GameMode> {
    void Fields(FieldVisitor& visit);

    int completedChapters = 0;
};

using ChaptersHolder = InfoHolder<ChaptersInfo, GameMode>;

/// Opens every mode at start-up. Its list of chapters is only kept in the save.
class PlayerChaptersData {
public:
    /// The modes must outlive it.
    explicit PlayerChaptersData(PlayerModesData* playerModes);

    void CheckOpenModes();

private:
    ChaptersHolder chapterHolder;
    PlayerModesData* playerModes;
};

}  // namespace Inkvale
