#pragma once

#include <string_view>
#include <vector>

#include "core/enums/GameMode.h"
#include "core/enums/LevelType.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class ILevelOrderService;
class LevelHeader;
struct LevelBodyData;

/// The repository of stored levels. It indexes all headers on first use and loads bodies on demand. Whatever is not
/// found is null.
class LevelsContainer {
public:
    static constexpr std::string_view ResourcePath = "LevelsRepository";
    static constexpr std::string_view HeadersFolder = "Headers";
    static constexpr std::string_view BodiesFolder = "Bodies";

    /// The same records every time.
    static const LevelBodyData* GetLevelData(const LevelHeader* header);

    /// In order of title, the disabled ones too.
    static const std::vector<Ref<LevelHeader>>& GetHeaders(GameMode mode);
    /// Falls back to the first Simple header when the order's id has none.
    static const LevelHeader* GetSublevelHeader(ILevelOrderService* levelOrderService, GameMode mode, int index);
    /// The index wraps round.
    static const LevelHeader* GetHeader(GameMode mode, int index);
    static const LevelHeader* GetHeader(GameMode mode, std::string_view id);
    static const LevelHeader* GetFirstSimpleHeader(GameMode mode);
    static const LevelHeader* GetSceneHeader(GameMode mode);

    static LevelType GetLevelType(GameMode mode, std::string_view levelId);
    static int GetLevelIndex(const LevelHeader* header);
    static int GetEnabledLevelsCount(GameMode mode);
};

}  // namespace Inkvale
