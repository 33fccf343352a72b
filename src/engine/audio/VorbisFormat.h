#pragma once

#include <cstddef>
#include <filesystem>

namespace Inkvale {

/// The channels, rate and length of an Ogg Vorbis file, read from its headers and its last pages alone: what the
/// decoder says of them, without building the decoder's tables, which costs a millisecond for each sound.
struct VorbisFormat {
    int channels = 0;
    int rate = 0;
    /// As the decoder counts them: the position written in the last page, 0 when there is none.
    std::size_t frames = 0;

    /// Throws when the file cannot be read, or does not start as a Vorbis sound in mono or stereo. A file whose
    /// setup header is damaged passes, and fails when it is decoded.
    static VorbisFormat Read(const std::filesystem::path& file);
};

}  // namespace Inkvale
