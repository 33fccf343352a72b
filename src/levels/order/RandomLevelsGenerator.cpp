/*
 * Builds a shuffled order for a mode and keeps the latest one per mode, in memory and in the
 * player's preferences. Shuffle works in two stages: it first moves whole chapters and runs of
 * common levels, then deals the common ids out again over the entire mode. The constructor
 * restores what GenerateLevels stored.
 */
#include "levels/order/RandomLevelsGenerator.h"

#include "core/keys/PrefsKeys.h"
#include "core/persistence/StoredValues.h"
#include "engine/base/Random.h"
#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {
namespace {

/// Not `std::shuffle`, whose result differs between standard libraries.
void ShuffleRange(auto first, auto last) {
    // Fills places from the back: with 4 elements, place 3 swaps with one of 0 to 3, then place 2
    // with one of 0 to 2, then place 1 with one of 0 to 1. Empty and single ranges are left alone.
    for (int count = static_cast<int>(last - first); count > 1; --count) {
        std::iter_swap(first + count - 1, first + Random::Range(0, count));
    }
}

// The first id decides for the whole level. An empty level does not count as common, so it keeps
// its place and ends a run.
bool IsCommon(const LevelData& level) {
    return !level.sublevels.empty() && ChapterData::IsCommonId(level.sublevels.front());
}

void ShuffleCommonRuns(std::vector<LevelData>& levels) {
    // In common, common, boss, common, common, the first two change places among themselves and so
    // do the last two, while the boss stays third. If the list starts with another kind, the first
    // run is empty and the search moves on.
    for (auto run = levels.begin(); run != levels.end();) {
        const auto end = std::find_if_not(run, levels.end(), IsCommon);
        ShuffleRange(run, end);
        run = std::find_if(end, levels.end(), IsCommon);
    }
}

}  // namespace

RandomLevelsGenerator::Chapters RandomLevelsGenerator::Shuffle(Chapters source, GameMode forMode) {
    if (forMode == GameMode::UaLandscapeMode) return source;

    ShuffleRange(source.begin(), source.end());
    std::vector<std::string> pool;
    for (ChapterData& chapter : source) {
        ShuffleCommonRuns(chapter.levels);
        std::ranges::move(chapter.CommonIds(), std::back_inserter(pool));
    }
    for (ChapterData& chapter : source) {
        for (LevelData& level : chapter.levels) {
            for (std::string& id : level.sublevels) {
                if (!ChapterData::IsCommonId(id)) continue;
                // Drawing without putting back deals out each collected id exactly once. The pool
                // cannot run dry, since the same test that filled it picks the places to fill.
                const auto drawn = pool.begin() + Random::Range(0, static_cast<int>(pool.size()));
                id = *drawn;
                pool.erase(drawn);
            }
        }
    }
    return source;
}

RandomLevelsGenerator::RandomLevelsGenerator() {
    if (auto stored = StoredValues::Record<OrderedMap<GameMode, Chapters>>(PrefsKeys::PlayerInfo::RandomedLevelsData)) {
        randomedData = std::move(*stored);
    }
}

const RandomLevelsGenerator::Chapters* RandomLevelsGenerator::RandomedData(GameMode mode) const {
    const Chapters* chapters = randomedData.Find(mode);
    if (chapters == nullptr) CustomDebug::LogFormat("Not randomed levels yet. Mode: {0}", mode);
    return chapters;
}

void RandomLevelsGenerator::GenerateLevels(Chapters sourceChapters, GameMode forMode) {
    randomedData[forMode] = Shuffle(std::move(sourceChapters), forMode);
    CustomPreferenceStore::SetObjectValue(PrefsKeys::PlayerInfo::RandomedLevelsData, randomedData);
}

const RandomLevelsGenerator::Chapters* RandomLevelsGenerator::RegenerateData(Chapters pool, GameMode forMode) {
    GenerateLevels(std::move(pool), forMode);
    return RandomedData(forMode);
}

}  // namespace Inkvale
