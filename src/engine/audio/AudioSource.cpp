/*
 * Holds the settings of a sound and passes each request to the class-wide mixer, which keeps all
 * playback state and finds a source's voices by its address.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/base/ClassWide.h"
#include "engine/base/Fields.h"

namespace Inkvale {

void AudioSource::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("clip", clip);
    visit("output", output);
    visit("volume", volume);
    visit("pitch", pitch);
    visit("loop", loop);
    visit("mute", mute);
    visit("playOnEnable", playOnEnable);
}

void AudioSource::Play() {
    // The empty scale marks the source's own clip, which replaces an earlier one.
    if (clip && IsActiveAndEnabled()) ClassWide<AudioMixer>().Start(*this, *clip, std::nullopt);
}

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
    if (oneShot && IsActiveAndEnabled()) ClassWide<AudioMixer>().Start(*this, *oneShot, volumeScale);
}

void AudioSource::Pause() {
    // Marks only the voices that exist now; a sound started afterwards isn't paused.
    ClassWide<AudioMixer>().SetPaused(*this, true);
}

void AudioSource::UnPause() {
    ClassWide<AudioMixer>().SetPaused(*this, false);
}

void AudioSource::Stop() {
    ClassWide<AudioMixer>().Stop(*this);
}

bool AudioSource::IsPlaying() const {
    return ClassWide<AudioMixer>().IsPlaying(*this);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

}  // namespace Inkvale
