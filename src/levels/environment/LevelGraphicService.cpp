/*
 * Finds a level's color profile by scanning the graphic settings for a row with the same mode and
 * chapter. The level index takes no part in the search, so all levels of a chapter share one
 * profile.
 */
#include "levels/environment/LevelGraphicService.h"

#include "core/settings/IngameData.h"
#include "core/settings/LevelGraphicSettings.h"
#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {
namespace {

// The first matching row wins. The pointer leads into the settings themselves, so it is used at
// once and not kept.
const LevelGraphicSettings::Data* FindChapter(GameMode mode, int chapterIndex) {
    for (const LevelGraphicSettings::Data& row : IngameData::Settings().levelGraphicSettings->graphicsData) {
        if (row.mode == mode && row.chapterIndex == chapterIndex) return &row;
    }
    return nullptr;
}

}  // namespace

int LevelGraphicService::GetLevelProfileIndex(GameMode mode, int chapterIndex, int) const {
    if (const auto* row = FindChapter(mode, chapterIndex)) return row->colorProfileIndex;
    CustomDebug::LogFormat("Cannot find profile data. Mode = {0}, chapter = {1}", mode, chapterIndex);
    // A missing row gives the same 0 as a row that names profile 0; IsLevelProfileExists() tells
    // the two apart.
    return 0;
}

bool LevelGraphicService::IsLevelProfileExists(GameMode mode, int chapterIndex, int) const {
    return FindChapter(mode, chapterIndex) != nullptr;
}

int LevelGraphicService::RandomRewardProposalSceneIndex() const {
    return IngameData::Settings().levelGraphicSettings->RandomForcemeterRewardIndex();
}

}  // namespace Inkvale
