#pragma once

#include "presentation/sound/AudioLoader.h"
#include "presentation/sound/SoundPlayer.h"

namespace Inkvale {

class AudioLimiter;
class SoundConfigsContainer;

/// One category at work: its sounds, its player and its switch.
class SoundCategory {
public:
    /// Makes its player under `parent`. The limiter is shared by all categories.
    SoundCategory(MusicCategory category, const SoundConfigsContainer& container, AudioMixerGroup* mixer,
                  Transform* parent, bool isMuted, AudioLimiter& audioLimiter);

    MusicCategory Category() const { return category; }
    SoundPlayer& Player() const { return *player; }

    bool Exist(std::string_view key) const { return audioLoader.Exist(key); }
    bool Exist(Guid guid) const { return player && player->Exist(guid); }

    Guid PlaySound(std::string_view key, bool isLooping);
    Guid PlayOneShot(std::string_view key, float volume);
    /// Makes a clip playable under a key, with that delay between repeats.
    void AddSound(std::string_view key, AudioClip* clip, float delay);

    bool IsMuted() const { return isMuted; }
    void Mute(bool value);

private:
    /// The config, if the key may play now; that also starts its delay.
    SoundConfig* Admit(std::string_view key);
    Guid Recorded(Guid guid, std::string_view key, bool isLooping) const;

    MusicCategory category;
    AudioLoader audioLoader;
    AudioLimiter& audioLimiter;
    Ref<SoundPlayer> player;
    bool isMuted;
};

}  // namespace Inkvale
