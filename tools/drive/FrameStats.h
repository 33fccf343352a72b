#pragma once

#include <chrono>
#include <vector>

#include "engine/base/Json.h"

namespace Inkvale {

/// What the game's work costs in real time.
class FrameStats {
public:
    using Clock = std::chrono::steady_clock;

    /// Each is called when the work that began at `start` is done.
    void AddFrame(Clock::time_point start);
    void AddLevelLoad(Clock::time_point start);

    /// The answer of `stats`; the timings then start anew.
    Json Take();

    int drawCalls = 0;

private:
    std::vector<float> frameMs;
    float levelLoadMsMax = 0;
};

}  // namespace Inkvale
