#pragma once

#include <vector>

#include "core/level/LevelState.h"
#include "engine/base/Object.h"

namespace Inkvale {

class Driver;

/// Follows the level's states for the driver, also those that last no frame.
class LevelWatcher final : public Object {
public:
    /// None before the game has started.
    static LevelState CurrentState();
    /// Whether a touch would reach the level now.
    static bool TakesTouches();
    /// Whether a full-screen ad covers the game.
    static bool IsCovered();

    explicit LevelWatcher(Driver& driver);

    /// Returns at once for a state that came and went within one frame since the last call and the last touch.
    void WaitForState(LevelState state);
    void ForgetPastStates();
    /// How many levels have been won, and lost, so far.
    int Wins() const { return wins; }
    int Losses() const { return losses; }
    /// How many touches a full-screen ad has covered while the finger was down, which took them from the level.
    int CoveredTouches() const { return coveredTouches; }

private:
    void Driver_OnFrame();
    void Level_OnLevelStateChanged(LevelState state);
    void Progress_OnResult(LevelResult result);

    Driver& driver;
    std::vector<LevelState> fleetingStates;
    /// None until the state changes in this frame.
    LevelState enteredThisFrame = LevelState::None;
    std::size_t countAtLastFrame = 0;
    bool wasFingerDown = false;
    bool isTouchCovered = false;
    int coveredTouches = 0;
    bool isWinCounted = false;
    int wins = 0;
    int losses = 0;
};

}  // namespace Inkvale
