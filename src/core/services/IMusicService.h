#pragma once

namespace Inkvale {

/// Plays the music that suits the loaded level.
class IMusicService {
public:
    virtual ~IMusicService() = default;

    virtual void SetMusicVolume(float volume) = 0;
    /// Draws a track anew and plays it from its start, even if it is the one that plays.
    virtual void InstantRefreshMusic() = 0;
};

}  // namespace Inkvale
