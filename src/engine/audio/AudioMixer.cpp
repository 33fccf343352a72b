/*
 * Keeps a list of voices whose positions advance on the unscaled clock whether or not a device is
 * open, so timing never depends on the output. Each audio phase advances the voices, drops those
 * that are done and then passes fresh controls to their channels. A voice with a null source is
 * over, though its channel may linger for a moment. A pause of the app takes its own path to the
 * channels, since it can't wait for the next frame.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/FrameLoop.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Time.h"
#include "engine/scene/AppLifecycle.h"

namespace Inkvale {
namespace {

/// The device runs a little behind the clock, so a sound that has ended is left to ring out.
constexpr float RingOutSeconds = 0.3f;
/// Time for the device to ramp a stopped sound down, where cutting it would click.
constexpr float RampSeconds = 0.08f;

}  // namespace

AudioMixer::AudioMixer() {
    FrameLoop::On(FramePhase::Audio).Add(this, &AudioMixer::Update);
    AppLifecycle::OnPause.Add(this, &AudioMixer::AppLifecycle_OnPause);
}

AudioDevice* AudioMixer::OpenDevice(AudioDevice::Kind kind) {
    // Voices already running lose their channels here and get no new ones, because only Start
    // makes them. They stay silent on the new device but keep their time.
    CloseDevice();
    device = AudioDevice::Open(kind);
    if (!device) Log::Warning("There is no sound device; playing on in silence.");
    return device.get();
}

void AudioMixer::Start(const AudioSource& source, const AudioClip& clip, std::optional<float> oneShotScale) {
    for (Voice& voice : voices) {
        // Only a plain start cuts, and only the source's earlier plain voice; one-shots neither
        // cut nor are cut by it.
        if (voice.source == &source && !voice.oneShotScale && !oneShotScale) Cut(voice);
    }
    voices.push_back({.source = &source, .oneShotScale = oneShotScale, .length = clip.Data()->Seconds()});
    if (!device) return;
    // Only the headers were read when the clip loaded; a file damaged further on plays as silence.
    try {
        voices.back().channel = std::make_unique<AudioChannel>(clip.Data());
    } catch (const std::runtime_error& error) {
        Log::Fault("Cannot play {}: {}", clip.Path(), error.what());
    }
}

void AudioMixer::SetPaused(const AudioSource& source, bool isSourcePaused) {
    for (Voice& voice : voices) {
        if (voice.source == &source) voice.isPaused = isSourcePaused;
    }
}

void AudioMixer::Stop(const AudioSource& source) {
    for (Voice& voice : voices) {
        if (voice.source == &source) Cut(voice);
    }
}

bool AudioMixer::IsPlaying(const AudioSource& source) const {
    return std::ranges::any_of(voices, [&](const Voice& voice) { return voice.source == &source && !voice.isPaused; });
}

void AudioMixer::Update() {
    for (Voice& voice : voices) Advance(voice, Time::UnscaledDeltaTime());
    // Without a channel there is nothing to ring out, so a finished voice goes at once.
    std::erase_if(voices,
                  [](const Voice& voice) { return !voice.source && (!voice.channel || voice.lingerSeconds <= 0); });
    FeedDevice();
}

void AudioMixer::ReadControls(Voice& voice) const {
    const bool isAllPaused = isPaused || AppLifecycle::IsPaused();
    if (!voice.source) {
        // Gain and pitch stay as last set. A pause is only ever added, so a finished voice that
        // gets paused doesn't sound again while its linger time runs out.
        voice.controls.isPaused |= isAllPaused;
        return;
    }
    const AudioSource& source = *voice.source;
    // Volume 0.5, one-shot scale 0.8 and group volume 0.5 give a gain of 0.2. Only the source's
    // volume is clamped to 1.
    const float gain =
        Clamp01(source.volume) * voice.oneShotScale.value_or(1) * (source.output ? source.output->volume : 1);
    voice.controls = {.gain = source.mute ? 0 : std::max(gain, 0.0f),
                      .pitch = std::max(source.pitch, 0.0f),
                      .loops = source.loop && !voice.oneShotScale,
                      .isPaused = isAllPaused || voice.isPaused || source.pitch <= 0};
}

void AudioMixer::Advance(Voice& voice, float seconds) const {
    if (!voice.source) {
        voice.lingerSeconds -= seconds;
        return;
    }
    ReadControls(voice);
    if (voice.controls.isPaused) return;
    // At pitch 2, a frame of 0.1 seconds moves the position by 0.2.
    voice.position = voice.position ? *voice.position + seconds * voice.controls.pitch : 0;
    if (voice.controls.loops) {
        // Keeps the overshoot: 3.2 in a clip of 3 seconds becomes 0.2.
        voice.position = std::fmod(*voice.position, voice.length);
    } else if (*voice.position >= voice.length) {
        voice.source = nullptr;
        voice.lingerSeconds = RingOutSeconds;
    }
}

// Leaves the voice in the list, as callers are iterating over it; Update erases it later. The zero
// gain lasts because ReadControls no longer touches it.
void AudioMixer::Cut(Voice& voice) const {
    voice.source = nullptr;
    voice.controls.gain = 0;
    voice.lingerSeconds = RampSeconds;
}

void AudioMixer::FeedDevice() {
    if (device && !device->IsConnected()) {
        Log::Warning("The sound device has gone; playing on in silence.");
        CloseDevice();
    }
    for (Voice& voice : voices) {
        if (!voice.channel) continue;
        ReadControls(voice);
        voice.channel->Update(voice.controls);
    }
}

// No frames run in the background, so the voices learn of it here, before the device stops.
void AudioMixer::AppLifecycle_OnPause(bool isAppPaused) {
    // The device may be closed by FeedDevice, hence the second test below.
    if (!isAppPaused && device) device->SetPaused(false);
    FeedDevice();
    if (isAppPaused && device) device->SetPaused(true);
}

void AudioMixer::CloseDevice() {
    for (Voice& voice : voices) voice.channel.reset();
    device.reset();
}

}  // namespace Inkvale
