#pragma once

#include "core/enums/ShooterColorType.h"
#include "targets/LevelTargetType.h"
#include "targets/OrdinaryLevelTarget.h"

namespace Inkvale {

/// A figure that must be hit to win the level.
class LevelEnemy final : public OrdinaryLevelTarget {
public:
    LevelTargetType Type() const override { return LevelTargetType::Enemy; }
    bool AllowPerfects() const override { return true; }
    /// The aiming modes know no colours.
    bool ShouldLoadColorData() const override;
    ShooterColorType ColorType() const override;

private:
    Components CreateComponents() override;
    void RefreshVisualColor() override;
};

}  // namespace Inkvale
