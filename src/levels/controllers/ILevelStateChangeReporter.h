#pragma once

#include "core/level/LevelState.h"
#include "engine/base/Event.h"

namespace Inkvale {

/// A controller that puts the level into new states.
class ILevelStateChangeReporter {
public:
    virtual ~ILevelStateChangeReporter() = default;

    Event<LevelState> OnLevelStateChanged;
};

}  // namespace Inkvale
