#include "engine/audio/AudioDevice.h"

#include <cstdlib>
#include <utility>

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

namespace Inkvale {

struct AudioDevice::Handles {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;

    void Close() {
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(std::exchange(context, nullptr));
        }
        if (device) alcCloseDevice(std::exchange(device, nullptr));
    }
};

namespace {

/// The device that is open, if any. A process can end in exit() without the game being torn down, as when the
/// display's connection breaks and the windowing library exits, and the sound library would find it still open.
AudioDevice::Handles* openHandles = nullptr;

void CloseAtExit() {
    if (openHandles) openHandles->Close();
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open(Kind kind) {
    // No sound goes through an effect, and each of the library's 256 voices would keep the state of a send to one:
    // 0.75 MiB in all for the two sends that it gives by default.
    constexpr ALCint LoopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                         ALC_MONO_SOFT,
                                         ALC_FORMAT_TYPE_SOFT,
                                         ALC_FLOAT_SOFT,
                                         ALC_FREQUENCY,
                                         LoopbackRate,
                                         ALC_MAX_AUXILIARY_SENDS,
                                         0,
                                         0};
    constexpr ALCint SpeakersFormat[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};
    const bool isLoopback = kind == Kind::Loopback;
    auto opened = std::make_unique<AudioDevice>();
    auto& [device, context] = *opened->handles;
    opened->isLoopback = isLoopback;
    device = isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (device) context = alcCreateContext(device, isLoopback ? LoopbackFormat : SpeakersFormat);
    if (!context || !alcMakeContextCurrent(context)) return nullptr;
    [[maybe_unused]] static const bool closesAtExit = std::atexit(CloseAtExit) == 0;
    openHandles = opened->handles.get();
    return opened;
}

AudioDevice::AudioDevice() : handles(std::make_unique<Handles>()) {}

AudioDevice::~AudioDevice() {
    if (openHandles == handles.get()) openHandles = nullptr;
    handles->Close();
}

bool AudioDevice::IsConnected() const {
    ALCint isConnected = ALC_TRUE;
    alcGetIntegerv(handles->device, ALC_CONNECTED, 1, &isConnected);
    return isConnected != ALC_FALSE;
}

void AudioDevice::SetPaused(bool isPaused) {
    if (isLoopback || !alcIsExtensionPresent(handles->device, "ALC_SOFT_pause_device")) return;
    isPaused ? alcDevicePauseSOFT(handles->device) : alcDeviceResumeSOFT(handles->device);
}

std::vector<float> AudioDevice::Render(size_t frames) {
    std::vector<float> samples(frames);
    alcRenderSamplesSOFT(handles->device, samples.data(), frames);
    return samples;
}

}  // namespace Inkvale
