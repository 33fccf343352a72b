#pragma once

#include <string>
#include <vector>

namespace Inkvale {

/// Keeps a key from playing again before its delay is over, so that repeats do not stack.
class AudioLimiter {
public:
    bool CanPlay(std::string_view key) const;
    void RegisterSound(std::string_view key, float delay);
    void CustomUpdate(float deltaTime);

private:
    struct Track {
        std::string name;
        float delay;
    };

    std::vector<Track> tracks;
};

}  // namespace Inkvale
