#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioChannel.h"
#include "engine/audio/AudioDevice.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class AudioClip;
class AudioSource;

/// Keeps the time of every playing sound and makes the device follow. Game code uses `AudioSource` and `Audio`.
class AudioMixer final : public Object {
public:
    AudioMixer();

    AudioDevice* OpenDevice(AudioDevice::Kind kind);

    /// With a volume scale it is a one-shot; without, it replaces the source's own clip.
    void Start(const AudioSource& source, const AudioClip& clip, std::optional<float> oneShotScale);
    void SetPaused(const AudioSource& source, bool isSourcePaused);
    void Stop(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;

    bool isPaused = false;

private:
    struct Voice {
        /// Null once the voice is over.
        Ref<const AudioSource> source;
        std::optional<float> oneShotScale;
        double length = 0;
        /// Unset at first: the frame in which it starts does not count.
        std::optional<double> position;
        bool isPaused = false;
        AudioChannel::Controls controls;
        std::unique_ptr<AudioChannel> channel;
        /// How long the channel outlives the voice.
        float lingerSeconds = 0;
    };

    void Update();
    void ReadControls(Voice& voice) const;
    void Advance(Voice& voice, float seconds) const;
    void Cut(Voice& voice) const;
    void FeedDevice();
    void AppLifecycle_OnPause(bool isAppPaused);
    void CloseDevice();

    /// Declared first, as the voices' channels must go before it.
    std::unique_ptr<AudioDevice> device;
    std::vector<Voice> voices;
};

}  // namespace Inkvale
