/*
 * Holds the authored order of levels as two packs and hands them out with single sublevels swapped
 * for an A/B test. OnLoaded trims and numbers the chapters, and CheckContent rejects ids without a
 * level and chapters whose boss could not be replaced. Loading and logging share one walk over a
 * pack, so the numbers in the log are the ones that replacements match.
 */
#include "levels/order/LevelsOrder.h"

#include "core/level/GameModeExtension.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "levels/repository/LevelsContainer.h"

namespace Inkvale {
namespace {

/// Visits every id of the pack with its running number.
void ForEachSublevel(ModesPack& pack, auto visit) {
    // The number runs on across levels, chapters and modes: if the first mode holds 5 ids, they
    // get 0 to 4, and the second mode starts at 5.
    int number = 0;
    for (ModeData& mode : pack) {
        for (ChapterData& chapter : mode.chapters) {
            for (LevelData& level : chapter.levels) {
                for (std::string& id : level.sublevels) visit(number++, id);
            }
        }
    }
}

const ModesPack& Replace(ModesPack& pack, std::span<const AbTestReplaceData> replace) {
    ForEachSublevel(pack, [&](int number, std::string& id) {
        // Where two replacements name the same number, the first in the span wins. A number past
        // the end of the pack matches nothing. Only ids change, so the numbering stays the same
        // however often this runs.
        const auto found = std::ranges::find(replace, number, &AbTestReplaceData::sublevelIndexToReplace);
        if (found != replace.end()) id = found->sublevelTargetName;
    });
    return pack;
}

void CheckChapter(GameMode mode, const ChapterData& chapter) {
    bool hasBoss = false;
    bool hasBonus = false;
    for (const LevelData& level : chapter.levels) {
        for (const std::string& id : level.sublevels) {
            const LevelType type = LevelsContainer::GetLevelType(mode, id);
            if (type == LevelType::None) throw ContentError(fmt::format("{} has no level \"{}\"", mode, id));
            hasBoss |= type == LevelType::Boss;
            hasBonus |= type == LevelType::Bonus;
        }
    }
    // AbTestHeaderLoader swaps a boss for the bonus level of the same chapter, so a chapter with a
    // boss needs one. The aiming modes are exempt because CreateLoader gives them the loader that
    // keeps bosses.
    if (hasBoss && !hasBonus && !GameModeExtension::IsBoltreachLiveOps(mode)) {
        throw ContentError(
            fmt::format("chapter {} of {} has a boss but no bonus level to stand in for it", chapter.index, mode));
    }
}

}  // namespace

void LevelsOrder::Fields(FieldVisitor& visit) {
    visit("modesData", modesData);
    visit("abTestModesData", abTestModesData);
    visit("allowLoadAbTestData", allowLoadAbTestData);
}

void LevelsOrder::OnLoaded() {
    for (ModesPack* pack : {&modesData, &abTestModesData}) {
        for (ModeData& mode : *pack) {
            // Trimming comes before numbering: of 23 chapters the first 20 stay, with indices 0 to
            // 19. An index read from content is overwritten.
            mode.chapters.resize(std::min(mode.chapters.size(), ModeData::MaxLevelsInChapter));
            int index = 0;
            for (ChapterData& chapter : mode.chapters) chapter.index = index++;
        }
    }
}

void LevelsOrder::CheckContent() {
    for (const ModesPack* pack : {&modesData, &abTestModesData}) {
        for (const ModeData& mode : *pack) {
            for (const ChapterData& chapter : mode.chapters) CheckChapter(mode.mode, chapter);
        }
    }
}

const ModesPack& LevelsOrder::LoadModesData(std::span<const AbTestReplaceData> replace) {
    return Replace(modesData, replace);
}

const ModesPack& LevelsOrder::LoadAbTestModesData(std::span<const AbTestReplaceData> replace) {
    // With the flag off, the replacements go into the main pack.
    return Replace(allowLoadAbTestData ? abTestModesData : modesData, replace);
}

void LevelsOrder::LogModesData() const {
    CustomDebug::Log(ToJson(modesData).Dump());
}

void LevelsOrder::LogSublevels(std::span<const AbTestReplaceData> replace) {
    Replace(modesData, replace);
    ForEachSublevel(modesData, [](int number, const std::string& id) {
        CustomDebug::LogFormat(" Index: {0} | SublevelName: {1}", number, id);
    });
}

}  // namespace Inkvale
