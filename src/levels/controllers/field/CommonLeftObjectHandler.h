#pragma once

#include "levels/controllers/field/ILeftObjectHandler.h"
#include "targets/LevelTarget.h"

namespace Inkvale {

/// Counts a figure that has left the zone as hit.
class CommonLeftObjectHandler final : public ILeftObjectHandler {
public:
    void HandleLeftTarget(LevelTarget* leftTarget) override { leftTarget->MarkHitted(); }
    void HandleKilledTarget(LevelTarget*) override {}
};

}  // namespace Inkvale
