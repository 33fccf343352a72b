#pragma once

#include <optional>

#include "engine/scene/Behaviour.h"
#include "presentation/sound/SoundPool.h"

namespace Inkvale {

class SoundConfig;

/// Starts the sounds of one category on the sources of its pool. With no source left, the GUID is empty.
class SoundPlayer : public Behaviour {
public:
    void Initialize(AudioMixerGroup* mixerGroup);

    /// Always at the configured volume.
    virtual Guid PlaySound(SoundConfig& config, bool isLooping, bool isMuted);
    /// At the configured volume times `volume`.
    Guid PlayOneShot(SoundConfig& config, float volume, bool isMuted);

    bool Exist(Guid guid) { return Playbacks().GetSource(guid) != nullptr; }
    void SetSourceVolume(Guid guid, float volume);
    /// Where its playbacks are stopped, paused, faded and muted. Throws std::logic_error before it has woken.
    SoundPool& Playbacks();

private:
    void Awake() override { soundPool.emplace(transform); }
    void Update() override { Playbacks().CustomUpdate(); }
    Guid LinkSound(SoundConfig& config, bool isLooping, bool isMuted, bool isOneShot);

    std::optional<SoundPool> soundPool;
    Ref<AudioMixerGroup> output;
};

}  // namespace Inkvale
