#pragma once

#include <array>

#include "engine/audio/AudioData.h"

namespace Inkvale {

/// One sound on the device: a queue of buffers that is topped up every frame. It must not outlive the device.
class AudioChannel {
public:
    struct Controls {
        float gain = 1;
        float pitch = 1;
        bool loops = false;
        bool isPaused = false;
    };

    explicit AudioChannel(std::shared_ptr<AudioData> data);
    AudioChannel(const AudioChannel&) = delete;
    AudioChannel& operator=(const AudioChannel&) = delete;
    ~AudioChannel();

    /// The first call starts the sound. Does nothing when the device had no channel to spare.
    void Update(const Controls& controls);

private:
    void TopUp(bool loops);

    AudioData::Cursor cursor;
    unsigned source = 0;
    std::array<unsigned, 8> buffers{};
    /// The buffers are used in turn, starting with this one.
    size_t nextBuffer = 0;
};

}  // namespace Inkvale
