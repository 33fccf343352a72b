#pragma once

#include "targets/LevelTargetComponent.h"

namespace Inkvale {

class BossHealthBar;

/// Runs a boss's health bar for as long as the boss is in play.
class StageHealthBarLevelTargetComponent final : public LevelTargetComponent {
public:
    explicit StageHealthBarLevelTargetComponent(BossHealthBar* healthBar);

    void Enable() override;
    void Disable() override;

private:
    Ref<BossHealthBar> healthBar;
};

}  // namespace Inkvale
