#pragma once

#include "engine/scene/Component.h"
#include "presentation/sound/MusicCategory.h"

namespace Inkvale {

class AudioClip;
class EngineAudioSourceWrapper;

/// How one sound is played. It is the root of a template that is named as the sound's key.
class SoundConfig final : public Component {
public:
    static constexpr float pitchLimit = 3.0f;

    static float ClampVolume(float value);
    static float ClampPitch(float value);

    void Fields(FieldVisitor& visit) override;
    void CheckContent() override;

    void Init(AudioClip* clip, float clipVolume);
    /// `audioClip`, or without one the clip of its own name in `clipFolder`.
    AudioClip* Clip();
    void ApplyConfigs(EngineAudioSourceWrapper& source);

    float volume = 1.0f;
    float pitch = 1.0f;
    /// Seconds before its key may play again.
    float delay = 0.04f;
    MusicCategory category = MusicCategory::None;

private:
    std::string OwnClipPath() const { return clipFolder + "/" + Name(); }

    Ref<AudioClip> audioClip;
    std::string clipFolder;
};

}  // namespace Inkvale
