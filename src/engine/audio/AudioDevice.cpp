#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

namespace Inkvale {

struct AudioDevice::Handles {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

std::unique_ptr<AudioDevice> AudioDevice::Open(Kind kind) {
    constexpr ALCint LoopbackFormat[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, LoopbackRate, 0};
    const bool isLoopback = kind == Kind::Loopback;
    auto opened = std::make_unique<AudioDevice>();
    auto& [device, context] = *opened->handles;
    opened->isLoopback = isLoopback;
    device = isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (device) context = alcCreateContext(device, isLoopback ? LoopbackFormat : nullptr);
    return context && alcMakeContextCurrent(context) ? std::move(opened) : nullptr;
}

AudioDevice::AudioDevice() : handles(std::make_unique<Handles>()) {}

AudioDevice::~AudioDevice() {
    if (handles->context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(handles->context);
    }
    if (handles->device) alcCloseDevice(handles->device);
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
