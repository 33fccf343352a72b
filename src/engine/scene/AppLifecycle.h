#pragma once

#include "engine/base/Event.h"

namespace Inkvale {

/// The start, the pauses and the end of a run. The program that owns the frame loop makes the calls; the game listens.
class AppLifecycle {
public:
    static inline Event<> OnBeforeFirstScene;
    static inline Event<bool> OnPause;
    static inline Event<> OnQuit;

    static void Start(std::string_view firstScene);
    /// Raises `OnPause` on a real change.
    static void SetPaused(bool isPaused);
    static bool IsPaused();

    /// Asks the program to end after this frame.
    static void RequestQuit();
    static bool IsQuitRequested();
    /// Raises `OnQuit`, then destroys every object, the persistent ones too. Call it between frames.
    static void Quit();

    /// Drops the scene and all class-wide state, so that another run can start in this process.
    static void Reset();
};

}  // namespace Inkvale
