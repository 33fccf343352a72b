/*
 * Bound effects gather in a list that CustomUpdate sweeps each time its timer has filled; entries
 * returned elsewhere drop out in the same sweep.
 */
#pragma once

#include <vector>

#include "core/lifecycle/IUpdatable.h"
#include "presentation/effects/HeldEffect.h"
#include "presentation/effects/IEffectBindable.h"

namespace Inkvale {

/// Every few seconds, returns the effects whose particles have died.
class EffectAliveHandler final : public IUpdatable, public IEffectBindable {
public:
    explicit EffectAliveHandler(float checkDelay) : checkDelay(checkDelay) { systems.reserve(64); }

    void BindComponent(EffectHandler* effect) override { systems.emplace_back(effect); }
    void CustomUpdate(float deltaTime) override;

private:
    std::vector<HeldEffect> systems;
    // With a delay of 5 and updates of 1 second, five calls count and the sixth sweeps.
    float checkDelay;
    float checkTime = 0.0f;
};

}  // namespace Inkvale
