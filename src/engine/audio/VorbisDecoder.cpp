/*
 * Wraps an stb_vorbis stream that is open for the whole life of the object and moves forward with
 * each read.
 */
#include "engine/audio/VorbisDecoder.h"

#include <stdexcept>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace Inkvale {

VorbisDecoder::VorbisDecoder(const std::filesystem::path& file) {
    int error = VORBIS__no_error;
    stream = stb_vorbis_open_filename(file.c_str(), &error, nullptr);
    if (stream && Channels() <= 2 && Frames() > 0) return;
    // The destructor doesn't run when a constructor throws, so the stream is closed here; closing
    // null does nothing.
    stb_vorbis_close(stream);
    const std::string_view reason =
        error == VORBIS_file_open_failure ? "cannot be read" : "is no Vorbis sound in mono or stereo";
    throw std::runtime_error(fmt::format("{} {}", file.string(), reason));
}

VorbisDecoder::~VorbisDecoder() {
    stb_vorbis_close(stream);
}

int VorbisDecoder::Channels() const {
    return stb_vorbis_get_info(stream).channels;
}

int VorbisDecoder::Rate() const {
    return stb_vorbis_get_info(stream).sample_rate;
}

size_t VorbisDecoder::Frames() const {
    return stb_vorbis_stream_length_in_samples(stream);
}

size_t VorbisDecoder::Read(std::span<int16_t> samples) {
    // Takes the room in samples but returns frames per channel: 512 stereo frames make 1024
    // samples.
    const int frames = stb_vorbis_get_samples_short_interleaved(stream, Channels(), samples.data(), samples.size());
    return std::size_t(frames) * Channels();
}

void VorbisDecoder::Rewind() {
    stb_vorbis_seek_start(stream);
}

}  // namespace Inkvale
