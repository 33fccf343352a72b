#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Inkvale {

class VorbisDecoder;

/// The samples behind a clip. A short sound is decoded once, when it is first heard; a long one is decoded as it plays.
class AudioData {
public:
    /// A position in the data, which it keeps alive.
    class Cursor {
    public:
        explicit Cursor(std::shared_ptr<AudioData> data);
        ~Cursor();

        const AudioData& Data() const { return *data; }
        /// Returns how many interleaved samples it wrote, which is fewer than asked only at the end.
        size_t Read(std::span<int16_t> samples, bool loops);

    private:
        size_t ReadOn(std::span<int16_t> samples);

        std::shared_ptr<AudioData> data;
        std::unique_ptr<VorbisDecoder> stream;
        size_t position = 0;
    };

    /// Takes the bytes of an Ogg Vorbis file; throws when they are none.
    explicit AudioData(std::string file);

    int Channels() const { return channels; }
    int Rate() const { return rate; }
    double Seconds() const { return static_cast<double>(frames) / rate; }

private:
    std::string file;
    std::vector<int16_t> decoded;
    int channels = 0;
    int rate = 0;
    size_t frames = 0;
};

}  // namespace Inkvale
