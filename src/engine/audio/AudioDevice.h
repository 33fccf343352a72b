#pragma once

#include <memory>
#include <vector>

namespace Inkvale {

/// An open sound device. Only one may exist at a time.
class AudioDevice {
public:
    enum class Kind {
        Speakers,
        /// Mixes into memory, and only when asked.
        Loopback,
    };

    static constexpr int LoopbackRate = 44100;

    /// Null when there is no such device.
    static std::unique_ptr<AudioDevice> Open(Kind kind);

    AudioDevice();
    ~AudioDevice();

    bool IsConnected() const;
    /// A paused speaker device stops mixing, even silence. A loopback device mixes only when asked anyway.
    void SetPaused(bool isPaused);
    /// The next stretch of a loopback device's output, in mono.
    std::vector<float> Render(size_t frames);

    /// The sound library's own objects, which only the source file sees.
    struct Handles;

private:
    std::unique_ptr<Handles> handles;
    bool isLoopback = false;
};

}  // namespace Inkvale
