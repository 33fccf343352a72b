#pragma once

#include <span>
#include <vector>

#include "presentation/effects/HeldEffect.h"
#include "presentation/effects/IEffectBindable.h"

namespace Inkvale {

enum class LevelState;

/// Returns all the effects bound to it when the level reaches one of some states.
class BaseEffectMonitorHelper : public Object, public IEffectBindable {
public:
    BaseEffectMonitorHelper();

    void BindComponent(EffectHandler* effect) override;

protected:
    virtual std::span<const LevelState> MonitoredLevelStates() const = 0;

private:
    void Level_OnLevelStateChanged(LevelState state);

    std::vector<HeldEffect> effects;
};

}  // namespace Inkvale
