/*
 * Names the unloaded level as the one state at which the base class returns its effects.
 */
#include "presentation/effects/LevelUnloadEffectMonitorHelper.h"

#include "core/level/LevelState.h"

namespace Inkvale {

std::span<const LevelState> LevelUnloadEffectMonitorHelper::MonitoredLevelStates() const {
    // Static, because the returned span must outlive this call.
    static constexpr LevelState monitoredLevelStates[] = {LevelState::Unloaded};
    return monitoredLevelStates;
}

}  // namespace Inkvale
