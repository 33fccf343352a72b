#pragma once

#include <functional>
#include <stdexcept>

#include "engine/base/Random.h"
#include "levels/data/LevelSolution.h"

namespace Inkvale {

class Driver;
class LevelWatcher;

/// Plays the stored solution of the loaded level with the driver's finger.
class LevelSolver {
public:
    /// The level was lost, or has no solution to play.
    struct NotWon : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Whether the loaded level has a stored solution.
    static bool HasSolution();

    LevelSolver(Driver& driver, const LevelWatcher& watcher);

    /// Each point is moved by up to `jitter` units. Returns as soon as the level is won, and raises if it is not.
    void Solve(float jitter);
    /// Gets past a mode's tutorial on the way.
    void WaitForPlay();
    /// In an aiming mode, spends the shooter's shots one by one straight at the nearest enemy that still stands, as a
    /// player who has not looked at the level would. Whether that won it.
    bool AimStraight();

private:
    void Play(const LevelSolution::Step& step, float jitter);
    /// After a call nothing can be drawn: flies the pet from enemy to enemy instead.
    void SteerPet(const std::function<bool()>& isDecided);
    void ClosePetLesson();

    Driver& driver;
    const LevelWatcher& watcher;
    /// Its own, so that an unsteady finger does not change the game's luck.
    RandomGenerator random;
};

}  // namespace Inkvale
