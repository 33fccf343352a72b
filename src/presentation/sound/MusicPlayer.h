#pragma once

#include "presentation/sound/SoundPlayer.h"

namespace Inkvale {

/// The player of the music: a new track replaces the one that plays, while one-shots run on.
class MusicPlayer final : public SoundPlayer {
public:
    Guid PlaySound(SoundConfig& config, bool isLooping, bool isMuted) override {
        Playbacks().StopAllSounds([](const SoundPool::Source& source) { return !source.isOneShot; });
        return SoundPlayer::PlaySound(config, isLooping, isMuted);
    }
};

}  // namespace Inkvale
