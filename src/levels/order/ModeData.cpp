/*
 * Reads the authored order of a mode from content and answers questions about it: how many
 * sublevels it has, and which of its ids are common. Counts are summed upwards, from levels to
 * chapters to the mode.
 */
#include "levels/order/ModeData.h"

#include "foundation/appinfo/BuildInfo.h"
#include "levels/extensions/LevelTypeExtension.h"
#include "levels/repository/LevelsContainer.h"

namespace Inkvale {

void FieldCodec<LevelData>::Read(LevelData& level, const Json& json, FieldReader& reader) {
    // The short form ["a", "b"] gives the same level as a record whose sublevels field holds that
    // list.
    if (json.IsArray()) return FieldCodec<std::vector<std::string>>::Read(level.sublevels, json, reader);
    RecordCodec::Read(level, json, reader);
}

void ChapterData::Fields(FieldVisitor& visit) {
    visit("levels", levels);
    visit("index", index);
}

int ChapterData::Count() const {
    std::size_t count = 0;
    for (const LevelData& level : levels) count += level.sublevels.size();
    return static_cast<int>(count);
}

std::vector<std::string> ChapterData::CommonIds() const {
    std::vector<std::string> ids;
    for (const LevelData& level : levels) std::ranges::copy_if(level.sublevels, std::back_inserter(ids), IsCommonId);
    return ids;
}

bool ChapterData::IsCommonId(std::string_view id) {
    return LevelTypeExtension::IsCommonLevel(LevelsContainer::GetLevelType(GameMode::Draw, id));
}

void ModeData::Fields(FieldVisitor& visit) {
    visit("mode", mode);
    visit("chapters", chapters);
    visit("specialUaLevels", specialUaLevels);
}

// The cached count is left out too, so the copy counts its own chapters when first asked.
ModeData ModeData::Copy() const {
    ModeData copy;
    copy.mode = mode;
    for (const ChapterData& chapter : chapters) copy.chapters.push_back(chapter.Copy());
    return copy;
}

int ModeData::SublevelsCount() const {
    // The first call fixes the result, so the chapters must be final by then. With chapters of 10
    // and 12 sublevels and 3 special ones, a UA build counts 25 and another build 22.
    if (!sublevelsCount) {
        sublevelsCount = BuildInfo::IsUaBuild() ? static_cast<int>(specialUaLevels.size()) : 0;
        for (const ChapterData& chapter : chapters) *sublevelsCount += chapter.Count();
    }
    return *sublevelsCount;
}

}  // namespace Inkvale
