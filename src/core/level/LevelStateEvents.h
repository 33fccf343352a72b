#pragma once

#include "core/level/LevelState.h"
#include "engine/base/Event.h"

namespace Inkvale {

/// The loaded level's changes of state, for those below play that hear them without knowing the level. `Level`
/// raises them, as its `OnLevelStateChanged`, which is the same event: every listener hears a change in the order in
/// which it subscribed, wherever it did.
struct LevelStateEvents {
    /// Raised on every real change. A listener may cause the next one, which then completes first.
    static inline Event<LevelState> OnChanged;
};

}  // namespace Inkvale
