#pragma once

#include "objects/liquids/LiquidComponent.h"

namespace Inkvale {

struct LiquidLevelObjectVisual;

/// The base of the components that depend on the look of the pool's kind.
class LiquidGraphicVisualComponent : public LiquidComponent {
public:
    void Enable() override;

protected:
    /// Null for a kind without a row.
    const LiquidLevelObjectVisual* visualSettings = nullptr;
};

}  // namespace Inkvale
