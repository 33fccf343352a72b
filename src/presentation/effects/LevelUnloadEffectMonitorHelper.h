#pragma once

#include "presentation/effects/BaseEffectMonitorHelper.h"

namespace Inkvale {

/// Takes a level's effects away with the level.
class LevelUnloadEffectMonitorHelper final : public BaseEffectMonitorHelper {
    std::span<const LevelState> MonitoredLevelStates() const override;
};

}  // namespace Inkvale
