#pragma once

#include <cstdint>
#include <span>
#include <string_view>

struct stb_vorbis;

namespace Inkvale {

/// Reads an Ogg Vorbis file that is held in memory, and must stay there, a piece at a time.
class VorbisDecoder {
public:
    /// Throws when the bytes are no Vorbis sound in mono or stereo.
    explicit VorbisDecoder(std::string_view file);
    VorbisDecoder(const VorbisDecoder&) = delete;
    VorbisDecoder& operator=(const VorbisDecoder&) = delete;
    ~VorbisDecoder();

    int Channels() const;
    int Rate() const;
    size_t Frames() const;

    /// Returns how many interleaved samples it wrote; 0 at the end.
    size_t Read(std::span<int16_t> samples);
    void Rewind();

private:
    stb_vorbis* stream = nullptr;
};

}  // namespace Inkvale
