#pragma once

#include <string>

#include "presentation/effects/HeldEffect.h"

namespace Inkvale {

/// What the helpers that own one lasting effect share. Without an effect, every operation does nothing.
class BaseIdleEffect {
public:
    virtual ~BaseIdleEffect() = default;

    bool IsCreated() const { return handler != nullptr; }
    virtual void StopEffect() { handler.ReturnToPool(); }
    void PauseEffect();
    void SetAlpha(float alpha);
    void UpdateSortingOrder(int order);

protected:
    std::string idleEffectName;
    HeldEffect handler;
};

}  // namespace Inkvale
