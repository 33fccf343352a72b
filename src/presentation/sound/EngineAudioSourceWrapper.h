#pragma once

#include "engine/audio/AudioSource.h"
#include "presentation/sound/MusicCategory.h"

namespace Inkvale {

/// An audio source of a sound pool, with what the pool notes about its playback. `->` reaches the source.
class EngineAudioSourceWrapper {
public:
    explicit EngineAudioSourceWrapper(AudioSource* soundSource) : soundSource(soundSource) {}

    AudioSource* operator->() const { return soundSource.operator->(); }

    /// A disabled source is free.
    bool IsEnabled() const { return soundSource->IsEnabled(); }
    /// Also takes its clip away.
    void SetEnabled(bool value) {
        soundSource->SetEnabled(value);
        soundSource->clip = nullptr;
    }
    void PlayOneShot(float volumeScale) { soundSource->PlayOneShot(soundSource->clip, volumeScale); }

    bool isOneShot = false;
    MusicCategory category = MusicCategory::None;

private:
    Ref<AudioSource> soundSource;
};

}  // namespace Inkvale
