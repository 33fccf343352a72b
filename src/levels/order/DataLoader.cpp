/*
 * Walks chapters, levels and sublevel ids in order and writes one flat entry for each id,
 * replacing an earlier result.
 */
#include "levels/order/DataLoader.h"

#include "foundation/appinfo/BuildInfo.h"

namespace Inkvale {

void DataLoader::Load() {
    loaded = std::vector<SublevelData>();
    for (const ChapterData& chapter : chapters) {
        for (int level = 0; level < std::ssize(chapter.levels); ++level) {
            std::vector<std::string> ids = chapter.levels[level].sublevels;
            // The extra ids join the last level of the last chapter before the count is taken, so
            // the count and the last-sublevel flag include them.
            if (BuildInfo::IsUaBuild() && chapter.index == std::ssize(chapters) - 1 &&
                level == std::ssize(chapter.levels) - 1) {
                ids.insert(ids.end(), specialUaLevels.begin(), specialUaLevels.end());
            }
            const int count = static_cast<int>(ids.size());
            for (int sublevel = 0; sublevel < count; ++sublevel) {
                loaded->push_back({ids[sublevel], chapter.index, level, sublevel, count, sublevel == count - 1});
            }
        }
    }
}

}  // namespace Inkvale
