#pragma once

#include "engine/base/Enum.h"

namespace Inkvale::UiKit {

/// How a state leaves when it closes: by its transitions, or back to the state before it.
INKVALE_ENUM(StateExitType, Exit = 0, Rollback = 1);
/// `Exit` and `Rollback` pass through a state without entering it; `Skip` keeps predicates from choosing it.
INKVALE_ENUM(StateSkipType, None = 0, Exit = 1, Rollback = 2, Skip = 3);

/// A lower value is tried first.
struct TransitionPriority {
    static constexpr int High = 0;
    static constexpr int Medium = 1;
    static constexpr int Low = 2;
};

}  // namespace Inkvale::UiKit
