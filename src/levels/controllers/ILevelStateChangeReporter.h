#pragma once

#include "engine/base/Event.h"
#include "levels/LevelState.h"

namespace Inkvale {

/// A controller that puts the level into new states.
class ILevelStateChangeReporter {
public:
    virtual ~ILevelStateChangeReporter() = default;

    Event<LevelState> OnLevelStateChanged;
};

}  // namespace Inkvale
