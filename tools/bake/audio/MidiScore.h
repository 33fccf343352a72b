#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Inkvale {

/// Timed MIDI messages, read from a standard MIDI file or added note by note, for the soundfont to play.
class MidiScore {
public:
    static constexpr int DrumChannel = 9;

    /// Throws on a malformed file.
    static MidiScore Read(std::string_view file);

    void SetProgram(int channel, int program);
    /// `key` may be fractional: 60 is middle C.
    void AddNote(int channel, float key, double start, double length);

    /// Leaves the drums as they are.
    void Transpose(int semitones);
    void ScaleTempo(float factor);
    void ReplacePrograms(const std::map<int, int>& replacements);

    /// In seconds, with the closing rests.
    double Length() const { return length; }

    /// A MIDI file that runs on for `tail` seconds, so that the last notes can ring out.
    std::string Write(double tail) const;

private:
    struct Message {
        double time = 0;
        uint8_t status = 0;
        uint8_t first = 0;
        uint8_t second = 0;
    };

    std::vector<Message> messages;
    double length = 0;
};

}  // namespace Inkvale
