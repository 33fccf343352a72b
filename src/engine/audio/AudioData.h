#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

namespace Inkvale {

class VorbisDecoder;

/// The samples behind a clip. A short sound is decoded once, when it is first heard, and then kept; a long one is
/// decoded from its file as it plays, so that music that is not playing takes no memory.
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

    /// Reads the length of an Ogg Vorbis file, which must stay where it is; throws when it is none.
    explicit AudioData(std::filesystem::path file);

    int Channels() const { return channels; }
    int Rate() const { return rate; }
    double Seconds() const { return static_cast<double>(frames) / rate; }

private:
    std::filesystem::path file;
    std::vector<int16_t> decoded;
    int channels = 0;
    int rate = 0;
    size_t frames = 0;
};

}  // namespace Inkvale
