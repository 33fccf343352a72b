#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

struct stb_vorbis;

namespace Inkvale {

/// Reads an Ogg Vorbis file a piece at a time, from the disk: it holds only the file's pages that it is decoding.
class VorbisDecoder {
public:
    /// Throws when the file cannot be read or is no Vorbis sound in mono or stereo.
    explicit VorbisDecoder(const std::filesystem::path& file);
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
