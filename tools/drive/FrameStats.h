#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/base/Json.h"

namespace Inkvale {

/// What the game's work costs in real time, frame by frame, with the slowest frames and what happened in them.
class FrameStats {
public:
    using Clock = std::chrono::steady_clock;
    /// How many of the slowest frames `stats` describes.
    static constexpr std::size_t SlowestKept = 8;

    /// Marks the frame in progress, or the work between frames that is counted as one.
    void NoteLevelLoad(std::string_view level);
    void NoteScreenOpening(std::string_view screen);

    /// Called when the work of one frame, begun at `start`, is done; `at` is the simulated second it ran in. Work that
    /// a window's game would do inside a frame, such as starting up, counts as a frame too.
    void AddFrame(Clock::time_point start, double at);

    /// The answer of `stats`; the timings then start anew.
    Json Take();

    int drawCalls = 0;

private:
    struct Frame {
        float ms = 0;
        double at = 0;
        std::vector<std::string> notes;
    };

    std::vector<float> frameMs;
    /// Slowest first.
    std::vector<Frame> slowest;
    /// Of the frame in progress.
    std::vector<std::string> notes;
    bool isLoadingLevel = false;
    bool isOpeningScreen = false;
    int levelLoads = 0;
    int screenOpenings = 0;
    float levelLoadMsMax = 0;
    float screenOpeningMsMax = 0;
};

}  // namespace Inkvale
