#include "platform/desktop/FramePacer.h"

#include <thread>

namespace Inkvale {

double FramePacer::WaitForNextFrame(int framesPerSecond) {
    if (framesPerSecond > 0) {
        // Counted from when the last frame was due, so that oversleeping does not add up; a slow frame is not made up
        // for.
        due = std::max(due + Clock::duration(std::chrono::seconds(1)) / framesPerSecond, Clock::now());
        std::this_thread::sleep_until(due);
    }
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count();
}

}  // namespace Inkvale
