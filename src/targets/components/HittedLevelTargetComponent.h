#pragma once

#include "targets/LevelTargetComponent.h"

namespace Inkvale {

class LevelTarget;

/// Fells a killed figure with a cry. Figures that die together cry one after another.
class HittedLevelTargetComponent final : public LevelTargetComponent {
public:
    void Enable() override;
    void Disable() override;

private:
    void LevelTarget_OnHitted(LevelTarget* target);
    void MarkNotSimultaneousDeaths();

    /// Whether its death still counts among the recent ones.
    bool isDeathCounted = false;
};

}  // namespace Inkvale
