#pragma once

#include "core/enums/GameMode.h"
#include "core/enums/ScreenType.h"
#include "core/tutorial/TutorialType.h"
#include "engine/base/Callback.h"
#include "engine/base/Event.h"

namespace Inkvale {

/// Remembers which tutorials the player has completed, and runs one at a time on its screen.
class TutorialManager {
public:
    /// Raised after the tutorial's own callback.
    static inline Event<TutorialType> OnTutorEnded;

    static bool WasTutorialCompleted(TutorialType type);
    /// Replaces the callback of a tutorial that is still running.
    static void StartTurorial(TutorialType type, ScreenType screenType, Callback<> finishCallback = nullptr);
    static void CompleteTutorial(TutorialType type);
    /// Takes back one completion. The store hears of it with the next one.
    static void RemoveTurorial(TutorialType type);

    static TutorialType FindGameTutorial(GameMode mode);
    /// The drawing tutorial of the pack of levels in use.
    static TutorialType DrawTutorialType();
    /// Whether an older version of the game recorded the drawing tutorial.
    static bool WasDrawTutorial();
};

}  // namespace Inkvale
