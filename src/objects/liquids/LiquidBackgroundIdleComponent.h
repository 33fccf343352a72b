#pragma once

#include "objects/liquids/LiquidGraphicVisualComponent.h"
#include "presentation/effects/HeldEffect.h"

namespace Inkvale {

/// Colours a pool, and fills it with bubbles and covers it with fumes.
class LiquidBackgroundIdleComponent final : public LiquidGraphicVisualComponent {
public:
    void Enable() override;
    void Disable() override;

private:
    HeldEffect backgroundEffectHandler;
    HeldEffect backgroundSmokeEffectHandler;
};

}  // namespace Inkvale
