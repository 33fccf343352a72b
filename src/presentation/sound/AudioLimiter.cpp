/*
 * Notes each registered key with a delay that `CustomUpdate` counts down, and `CanPlay` refuses
 * the key until its note is gone.
 */
#include "presentation/sound/AudioLimiter.h"

#include <algorithm>

#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

bool AudioLimiter::CanPlay(std::string_view key) const {
    return std::ranges::find(tracks, key, &Track::name) == tracks.end();
}

void AudioLimiter::RegisterSound(std::string_view key, float delay) {
    if (key.empty()) return;
    if (!CanPlay(key)) CustomDebug::LogFormat("Cannot register existed key. Key = {0}", key);
    // A key already noted gets a second entry: with delays of 0.2 and 0.5 it stays blocked until
    // the longer one is over.
    tracks.push_back({std::string(key), delay});
}

void AudioLimiter::CustomUpdate(float deltaTime) {
    for (Track& track : tracks) track.delay -= deltaTime;
    std::erase_if(tracks, [](const Track& track) { return track.delay <= 0.0f; });
}

}  // namespace Inkvale
