#pragma once

#include "targets/LevelTargetComponent.h"

namespace Inkvale {

/// Dresses the figure in its colour. That starts its animation state afresh, so it comes before the animation
/// component.
class LevelTargetColorSkinComponent final : public LevelTargetComponent {
public:
    void Enable() override;
    void Disable() override {}
};

}  // namespace Inkvale
