/*
 * Reads the format of a sound file up front and leaves decoding to the cursors. A cursor on a long
 * sound owns a decoder, while cursors on a short one share the samples that the first of them
 * decoded. Read fills the caller's span through ReadOn and goes back to the start when looping.
 */
#include "engine/audio/AudioData.h"

#include <algorithm>

#include "engine/audio/VorbisDecoder.h"
#include "engine/audio/VorbisFormat.h"

namespace Inkvale {
namespace {

constexpr double LongestKeptSeconds = 3;

}  // namespace

AudioData::AudioData(std::filesystem::path path) : file(std::move(path)) {
    const VorbisFormat format = VorbisFormat::Read(file);
    channels = format.channels;
    rate = format.rate;
    frames = format.frames;
}

AudioData::Cursor::Cursor(std::shared_ptr<AudioData> source) : data(std::move(source)) {
    if (data->Seconds() > LongestKeptSeconds) {
        stream = std::make_unique<VorbisDecoder>(data->file);
    } else if (data->decoded.empty()) {
        // Kept only once whole, so that a file that cannot be decoded fails again at the next play.
        std::vector<int16_t> samples(data->frames * data->channels);
        VorbisDecoder(data->file).Read(samples);
        data->decoded = std::move(samples);
    }
}

AudioData::Cursor::~Cursor() = default;

size_t AudioData::Cursor::Read(std::span<int16_t> samples, bool loops) {
    size_t written = 0;
    while (written < samples.size()) {
        const size_t count = ReadOn(samples.subspan(written));
        written += count;
        position += count;
        if (count > 0) continue;
        // A position of 0 means that not even the start gave a sample; looping on would never end.
        if (!loops || position == 0) break;
        position = 0;
        // Kept samples need only the position reset; a stream has its own place in the file.
        if (stream) stream->Rewind();
    }
    return written;
}

size_t AudioData::Cursor::ReadOn(std::span<int16_t> samples) {
    if (stream) return stream->Read(samples);
    const size_t count = std::min(samples.size(), data->decoded.size() - position);
    std::copy_n(data->decoded.begin() + position, count, samples.begin());
    return count;
}

}  // namespace Inkvale
