#pragma once

#include "engine/scene/Component.h"

namespace Inkvale {

class AudioClip;
class AudioMixerGroup;

/// Plays its clip, and any number of one-shots beside it. The fields may be written at any time and are heard from the
/// end of the frame. A disabled source stops and plays nothing.
///
/// How long a sound plays follows the engine's unscaled clock, so it is the same with any device or none.
class AudioSource final : public Component {
public:
    void Fields(FieldVisitor& visit) override;

    /// Starts `clip` from its beginning, in place of an earlier `Play`.
    void Play();
    /// A one-shot never loops.
    void PlayOneShot(AudioClip* oneShot, float volumeScale = 1);

    /// These three act on the one-shots too.
    void Pause();
    void UnPause();
    void Stop();

    /// True while the clip or a one-shot runs. `Pause` makes it false; the pause of all audio does not.
    bool IsPlaying() const;

    /// A change counts from the next `Play`.
    Ref<AudioClip> clip;
    Ref<AudioMixerGroup> output;
    /// From 0 to 1.
    float volume = 1;
    /// A factor on the speed. At 0 or below the sound stands still.
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
};

}  // namespace Inkvale
