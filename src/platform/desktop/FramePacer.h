#pragma once

#include <chrono>

namespace Inkvale {

/// Holds the window's loop to a frame rate, whether or not the display does.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and answers the seconds since the last one. A rate of 0 or less is no cap.
    double WaitForNextFrame(int framesPerSecond);
    /// Forgets the time since the last frame, after a stay in the background.
    void Restart() { lastFrame = due = Clock::now(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point lastFrame = Clock::now();
    Clock::time_point due = lastFrame;
};

}  // namespace Inkvale
