/*
 * Gathers bound effects and returns the whole batch when the level enters a state that the
 * subclass lists.
 */
#include "presentation/effects/BaseEffectMonitorHelper.h"

#include <algorithm>

#include "core/level/LevelStateEvents.h"

namespace Inkvale {

BaseEffectMonitorHelper::BaseEffectMonitorHelper() {
    LevelStateEvents::OnChanged.Add(this, &BaseEffectMonitorHelper::Level_OnLevelStateChanged);
}

void BaseEffectMonitorHelper::BindComponent(EffectHandler* effect) {
    // Clears entries that were returned elsewhere, and keeps a rebound effect from being listed
    // twice.
    std::erase_if(effects, [&](const HeldEffect& held) { return !held || held.Get() == effect; });
    effects.emplace_back(effect);
}

void BaseEffectMonitorHelper::Level_OnLevelStateChanged(LevelState state) {
    if (std::ranges::count(MonitoredLevelStates(), state) == 0) return;
    // Emptied first, so an effect bound during the returns cannot disturb this loop.
    for (HeldEffect& effect : std::exchange(effects, {})) effect.ReturnToPool();
}

}  // namespace Inkvale
