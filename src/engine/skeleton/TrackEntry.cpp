#include "engine/skeleton/TrackEntry.h"

namespace Inkvale {

float TrackEntry::KeyTime() const {
    if (clip.period <= 0) return 0;
    if (!isLooping && IsComplete()) return clip.period;
    // The end of a loop shows the last key, so that a looping clip can be scrubbed to its full duration.
    const double time = std::fmod(trackTime, clip.period);
    return time == 0 && trackTime > 0 ? clip.period : static_cast<float>(time);
}

double TrackEntry::NextCompletionTime() const {
    if (isLooping && clip.duration > 0) return (std::floor(trackTime / clip.duration) + 1) * clip.duration;
    return std::max<double>(clip.duration, trackTime);
}

}  // namespace Inkvale
