#include "platform/desktop/FramePacer.h"

#include <thread>

namespace Inkvale {

double FramePacer::WaitForNextFrame(int framesPerSecond) {
    if (framesPerSecond > 0) {
        // Frames are due on a fixed grid, so that a late wake-up or a slow frame is made up by the next one starting
        // at once; a frame that is more than one behind is dropped rather than run in a burst.
        const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / framesPerSecond;
        due = std::max(due + period, Clock::now() - period);
        std::this_thread::sleep_until(due);
    }
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count();
}

}  // namespace Inkvale
