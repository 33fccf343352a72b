#include "engine/audio/AudioChannel.h"

#include <AL/al.h>
#include <AL/alext.h>

namespace Inkvale {
namespace {

/// The whole queue lasts a second and a half, which outlasts any long frame.
constexpr size_t BufferFrames = 8192;
/// Spreads the decoding of a new piece of music over a few frames.
constexpr int BuffersPerUpdate = 3;

int Query(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

}  // namespace

AudioChannel::AudioChannel(std::shared_ptr<AudioData> data) : cursor(std::move(data)) {
    alGenSources(1, &source);
    if (source == 0) return;
    alGenBuffers(buffers.size(), buffers.data());
    // Keeps stereo music out of the headphone surround effect.
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

AudioChannel::~AudioChannel() {
    if (source == 0) return;
    alDeleteSources(1, &source);
    alDeleteBuffers(buffers.size(), buffers.data());
}

void AudioChannel::Update(const Controls& controls) {
    if (source == 0) return;
    alSourcef(source, AL_GAIN, controls.gain);
    alSourcef(source, AL_PITCH, controls.pitch);
    // Read first: a source that runs dry during the top-up must not be restarted on buffers it has played.
    const bool isPlaying = Query(source, AL_SOURCE_STATE) == AL_PLAYING;
    TopUp(controls.loops);
    if (isPlaying && controls.isPaused) alSourcePause(source);
    if (!isPlaying && !controls.isPaused && Query(source, AL_BUFFERS_QUEUED) > 0) alSourcePlay(source);
}

void AudioChannel::TopUp(bool loops) {
    decltype(buffers) played;
    alSourceUnqueueBuffers(source, Query(source, AL_BUFFERS_PROCESSED), played.data());

    const AudioData& data = cursor.Data();
    const int room = static_cast<int>(buffers.size()) - Query(source, AL_BUFFERS_QUEUED);
    for (int i = 0; i < std::min(room, BuffersPerUpdate); ++i) {
        std::array<int16_t, BufferFrames * 2> samples;
        const size_t count = cursor.Read(std::span(samples).first(BufferFrames * data.Channels()), loops);
        if (count == 0) return;
        const ALuint buffer = buffers[nextBuffer++ % buffers.size()];
        alBufferData(buffer, data.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     count * sizeof(int16_t), data.Rate());
        alSourceQueueBuffers(source, 1, &buffer);
    }
}

}  // namespace Inkvale
