#pragma once

#include "core/level/LevelResult.h"
#include "foundation/analytics/CommonEvents.h"

namespace Inkvale::AnalyticTrackerUtil {

/// The kind of result that analytics knows a level's result as.
constexpr CommonEvents::LevelResult ConvertForAnalytic(LevelResult levelResult) {
    using Kind = CommonEvents::LevelResult;
    switch (levelResult) {
        case LevelResult::Lose: return Kind::Fail;
        case LevelResult::Leave: return Kind::Exit;
        case LevelResult::Reload: return Kind::Reload;
        case LevelResult::IngameSkip:
        case LevelResult::ResultSkip: return Kind::Skip;
        default: return Kind::Complete;
    }
}

}  // namespace Inkvale::AnalyticTrackerUtil
