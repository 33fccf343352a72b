#pragma once

#include "levels/order/ModeData.h"

namespace Inkvale {

/// Reshuffles a mode's order for a new pass, and stores it so that a restart continues it.
class RandomLevelsGenerator {
public:
    using Chapters = std::vector<ChapterData>;

    /// Chapters and Simple sublevels change places. Boss and bonus levels keep theirs within their chapter.
    static Chapters Shuffle(Chapters source, GameMode forMode);

    RandomLevelsGenerator();

    /// Null when the mode has none; good until the next order is generated.
    const Chapters* RandomedData(GameMode mode) const;
    void GenerateLevels(Chapters sourceChapters, GameMode forMode);
    const Chapters* RegenerateData(Chapters pool, GameMode forMode);

private:
    OrderedMap<GameMode, Chapters> randomedData;
};

}  // namespace Inkvale
