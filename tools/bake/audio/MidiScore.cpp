/*
 * Holds a score as one flat list of channel messages timed in seconds. Reading merges the tracks
 * and works tempo changes into the times, so they need not be kept as messages. Edits then change
 * times, keys or programs in place, and notes may be added in any order of time. Writing sorts a
 * copy and makes a single track at a fixed 2000 ticks per beat; with MIDI's default beat of half a
 * second, that is 4000 ticks a second and needs no tempo event.
 */
#include "bake/audio/MidiScore.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Inkvale {
namespace {

// The upper four bits of a status byte give the kind, the lower four the channel. For System they
// tell meta and other system events apart instead.
enum Kind : uint8_t { NoteOff = 0x80, NoteOn = 0x90, Program = 0xC0, Pressure = 0xD0, Bend = 0xE0, System = 0xF0 };

constexpr uint8_t Meta = 0xFF;
constexpr uint8_t MetaTempo = 0x51;
constexpr uint8_t MetaEnd = 0x2F;
constexpr double DefaultBeatSeconds = 0.5;
constexpr int WrittenTicksPerBeat = 2000;

uint8_t KindOf(uint8_t status) {
    return status & 0xF0;
}

bool HasOneByte(uint8_t status) {
    return KindOf(status) == Program || KindOf(status) == Pressure;
}

struct Reader {
    std::string_view bytes;

    std::string_view Take(size_t count) {
        if (count > bytes.size()) throw std::runtime_error("The MIDI file is cut short");
        const std::string_view taken = bytes.substr(0, count);
        bytes.remove_prefix(count);
        return taken;
    }

    uint32_t Fixed(size_t count) {
        uint32_t number = 0;
        for (const char byte : Take(count)) number = number << 8 | static_cast<uint8_t>(byte);
        return number;
    }

    // Seven bits per byte, highest first, with the top bit set while more follow: 0x81 0x48 gives
    // 1 * 128 + 72 = 200.
    uint32_t Variable() {
        for (uint32_t number = 0;;) {
            const uint32_t byte = Fixed(1);
            number = number << 7 | (byte & 0x7F);
            if (byte < 0x80) return number;
        }
    }

    // Steps over the tag and the length and returns a reader that can't run past the chunk's end.
    Reader Chunk() {
        Take(4);
        return {Take(Fixed(4))};
    }
};

void WriteFixed(std::string& bytes, uint32_t number, int count) {
    while (count-- > 0) bytes += static_cast<char>(number >> 8 * count);
}

void WriteVariable(std::string& bytes, uint32_t number) {
    // Skips leading groups that would be zero, and the cast drops bits above the current group.
    // 200 becomes 0x81 0x48. Four groups hold at most 28 bits.
    for (int shift = 21; shift > 0; shift -= 7) {
        if (number >> shift != 0) bytes += static_cast<char>(0x80 | number >> shift);
    }
    bytes += static_cast<char>(number & 0x7F);
}

/// `tempos` holds the seconds of a beat from each beat on.
double SecondsAt(double beat, const std::map<double, double>& tempos) {
    double seconds = 0;
    // Walks back from the latest tempo, adding the stretch played at each and moving `beat` to its
    // start. With 0.5 from beat 0 and 0.25 from beat 4, beat 6 lies at 2 * 0.25 + 4 * 0.5 = 2.5
    // seconds.
    for (auto tempo = tempos.rbegin(); tempo != tempos.rend(); ++tempo) {
        if (tempo->first > beat) continue;
        seconds += (beat - tempo->first) * tempo->second;
        beat = tempo->first;
    }
    return seconds;
}

}  // namespace

MidiScore MidiScore::Read(std::string_view file) {
    Reader reader{file};
    Reader header = reader.Chunk();
    // Passes over the format and the track count; tracks are read until the bytes run out.
    header.Take(4);
    const double ticksPerBeat = header.Fixed(2);

    MidiScore score;
    std::map<double, double> tempos{{0, DefaultBeatSeconds}};
    double lastBeat = 0;
    while (!reader.bytes.empty()) {
        Reader track = reader.Chunk();
        uint8_t status = 0;
        for (uint32_t tick = 0; !track.bytes.empty();) {
            tick += track.Variable();
            const double beat = tick / ticksPerBeat;
            lastBeat = std::max(lastBeat, beat);
            // A byte without its top bit is already data: the last status still holds, and the
            // byte is left for the reads below. At the end of the track Fixed throws.
            if (track.bytes.empty() || (track.bytes[0] & 0x80) != 0) status = track.Fixed(1);
            if (KindOf(status) == System) {
                // Only a meta event has a type byte before its length, so the short circuit must
                // keep other system events from losing a byte.
                const bool isTempo = status == Meta && track.Fixed(1) == MetaTempo;
                Reader data{track.Take(track.Variable())};
                // Stored as microseconds per beat: 500000 becomes 0.5.
                if (isTempo) tempos[beat] = data.Fixed(3) / 1e6;
            } else {
                const uint8_t first = track.Fixed(1);
                const uint8_t second = HasOneByte(status) ? 0 : track.Fixed(1);
                score.messages.push_back({beat, status, first, second});
            }
        }
    }
    // Until here times are in beats, because a tempo in one track also governs the others and may
    // be read after their messages.
    for (Message& message : score.messages) message.time = SecondsAt(message.time, tempos);
    // abc2midi ends a track a few ticks late; the tune itself ends on an eighth note.
    score.length = SecondsAt(std::round(lastBeat * 2) / 2, tempos);
    return score;
}

void MidiScore::SetProgram(int channel, int program) {
    // Messages at equal times keep the order they were added in, so call this before adding a note
    // that starts at 0.
    messages.push_back({0, static_cast<uint8_t>(Program | channel), static_cast<uint8_t>(program)});
}

void MidiScore::AddNote(int channel, float key, double start, double noteLength) {
    constexpr int BendCentre = 8192;
    constexpr int BendPerSemitone = 4096;
    constexpr int Velocity = 110;
    const auto add = [&](double time, Kind kind, int first, int second) {
        messages.push_back(
            {time, static_cast<uint8_t>(kind + channel), static_cast<uint8_t>(first), static_cast<uint8_t>(second)});
    };
    const int whole = std::clamp<int>(std::lround(key), 0, 127);
    // The bend covers what rounding left over, assuming the usual range of two semitones each way.
    // Key 60.25 plays 60 with a bend of 8192 + 1024 = 9216, sent as 0 and 72. A bend acts on the
    // whole channel, so overlapping notes with different fractions need channels of their own.
    const int bend = BendCentre + static_cast<int>((key - std::round(key)) * BendPerSemitone);
    add(start, Bend, bend & 0x7F, bend >> 7);
    add(start, NoteOn, whole, Velocity);
    add(start + noteLength, NoteOff, whole, 0);
    length = std::max(length, start + noteLength);
}

void MidiScore::Transpose(int semitones) {
    for (Message& message : messages) {
        const bool isNote = KindOf(message.status) == NoteOn || KindOf(message.status) == NoteOff;
        // On the drum channel a key picks an instrument, not a pitch.
        if (isNote && (message.status & 0x0F) != DrumChannel)
            message.first = std::clamp(message.first + semitones, 0, 127);
    }
}

void MidiScore::ScaleTempo(float factor) {
    for (Message& message : messages) message.time /= factor;
    length /= factor;
}

void MidiScore::ReplacePrograms(const std::map<int, int>& replacements) {
    for (Message& message : messages) {
        if (KindOf(message.status) != Program || (message.status & 0x0F) == DrumChannel) continue;
        if (const auto found = replacements.find(message.first); found != replacements.end())
            message.first = found->second;
    }
}

std::string MidiScore::Write(double tail) const {
    std::vector<Message> ordered = messages;
    // Must be stable: a bend has to stay ahead of its note, and the end of a note ahead of a
    // repeat added after it for the same moment.
    std::ranges::stable_sort(ordered, {}, &Message::time);

    std::string track;
    long tick = 0;
    const auto waitUntil = [&](double time) {
        // Rounds the time since the start, not each gap, so errors don't add up. The maximum keeps
        // the unsigned gap from wrapping below zero.
        const long next = std::max(tick, std::lround(time / DefaultBeatSeconds * WrittenTicksPerBeat));
        WriteVariable(track, next - tick);
        tick = next;
    };
    for (const Message& message : ordered) {
        waitUntil(message.time);
        WriteFixed(track, message.status << 8 | message.first, 2);
        if (!HasOneByte(message.status)) WriteFixed(track, message.second, 1);
    }
    // The end marker comes after the tail, which is what makes the file last longer than its
    // notes.
    waitUntil(length + tail);
    WriteFixed(track, Meta << 16 | MetaEnd << 8, 3);

    std::string file = "MThd";
    WriteFixed(file, 6, 4);
    // Format 0, one track, then the ticks per beat.
    for (const int field : {0, 1, WrittenTicksPerBeat}) WriteFixed(file, field, 2);
    file += "MTrk";
    WriteFixed(file, track.size(), 4);
    return file + track;
}

}  // namespace Inkvale
