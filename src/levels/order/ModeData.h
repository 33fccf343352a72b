#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/enums/GameMode.h"
#include "engine/base/Fields.h"

namespace Inkvale {

/// One level of an order: the ids that are played in a row as its sublevels.
struct LevelData {
    void Fields(FieldVisitor& visit) { visit("sublevels", sublevels); }
    LevelData Copy() const { return *this; }

    std::vector<std::string> sublevels;
};

/// In content, a level may be just the list of its ids.
template <>
struct FieldCodec<LevelData> : RecordCodec<LevelData> {
    static void Read(LevelData& level, const Json& json, FieldReader& reader);
};

struct ChapterData {
    void Fields(FieldVisitor& visit);
    /// The copy's index is 0.
    ChapterData Copy() const { return {.levels = levels}; }
    /// Counts sublevels.
    int Count() const;
    /// The ids of its Simple sublevels.
    std::vector<std::string> CommonIds() const;
    /// Only the drawing mode is asked.
    static bool IsCommonId(std::string_view id);

    std::vector<LevelData> levels;
    int index = 0;
};

/// The authored order of one game mode.
struct ModeData {
    /// Despite its name, this limits the chapters of a mode.
    static constexpr std::size_t MaxLevelsInChapter = 20;

    void Fields(FieldVisitor& visit);
    /// Only the mode and copies of the chapters.
    ModeData Copy() const;
    /// Counted once.
    int SublevelsCount() const;

    GameMode mode = GameMode::None;
    std::vector<ChapterData> chapters;
    /// Further sublevels of the last level, in a build for advertisements.
    std::vector<std::string> specialUaLevels;

private:
    mutable std::optional<int> sublevelsCount;
};

/// The modes of one pack. They belong to their `LevelsOrder`.
using ModesPack = std::vector<ModeData>;

}  // namespace Inkvale
