#pragma once

#include "targets/LevelTargetType.h"
#include "targets/OrdinaryLevelTarget.h"

namespace Inkvale {

/// A friendly figure, whose death loses the level.
class LevelHostage final : public OrdinaryLevelTarget {
public:
    LevelTargetType Type() const override { return LevelTargetType::Hostage; }
    bool AllowPerfects() const override { return false; }

private:
    Components CreateComponents() override;
};

}  // namespace Inkvale
