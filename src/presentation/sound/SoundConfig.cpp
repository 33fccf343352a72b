/*
 * Holds the settings of one sound and copies them to an audio source when a playback is prepared.
 * Volume and pitch are limited only at that moment, so the fields may hold values out of range.
 */
#include "presentation/sound/SoundConfig.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Fields.h"
#include "presentation/sound/EngineAudioSourceWrapper.h"

namespace Inkvale {

float SoundConfig::ClampVolume(float value) {
    return Clamp01(value);
}

float SoundConfig::ClampPitch(float value) {
    // With the limit of 3, a pitch of 3.5 becomes 3 and -4 becomes -3.
    return std::clamp(value, -pitchLimit, pitchLimit);
}

void SoundConfig::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("audioClip", audioClip);
    visit("clipFolder", clipFolder);
    visit("volume", volume);
    visit("pitch", pitch);
    visit("delay", delay);
    visit("category", category);
}

void SoundConfig::CheckContent() {
    if (!audioClip) Assets::Require<AudioClip>(OwnClipPath());
}

void SoundConfig::Init(AudioClip* clip, float clipVolume) {
    audioClip = clip;
    volume = clipVolume;
}

AudioClip* SoundConfig::Clip() {
    // Loaded at first use and kept. With the folder "Sounds" and the name "click" the path is
    // "Sounds/click".
    if (!audioClip) audioClip = Assets::Load<AudioClip>(OwnClipPath());
    return audioClip;
}

void SoundConfig::ApplyConfigs(EngineAudioSourceWrapper& source) {
    source->clip = Clip();
    source->volume = ClampVolume(volume);
    source->pitch = ClampPitch(pitch);
    source.category = category;
}

}  // namespace Inkvale
