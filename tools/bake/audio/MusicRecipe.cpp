/*
 * Takes a tune from ABC text to a finished waveform: the score is edited first, then played, put
 * through effects, trimmed and levelled. The score stays in use after playing, because its length
 * in seconds, already scaled by the tempo, sets the length of a loop.
 */
#include "bake/audio/MusicRecipe.h"

#include "bake/audio/AudioTools.h"
#include "engine/base/Fields.h"

namespace Inkvale {
namespace {

constexpr float MusicLevel = -23;
constexpr float LoudnessSeconds = 2;
/// A loop may start this much before its first beat, which is not heard as late.
constexpr double LeadSeconds = 0.01;

}  // namespace

void MusicRecipe::Fields(FieldVisitor& visit) {
    visit("tune", tune);
    visit("loop", loop);
    visit("transpose", transpose);
    visit("tempo", tempo);
    visit("programs", programs);
    visit("sox", sox);
    visit("gain", gain);
}

Waveform MusicRecipe::Render(const std::filesystem::path& abcFile, const AudioTools& tools) const {
    // Checked first, since ScaleTempo divides by it.
    if (tempo <= 0) throw std::runtime_error("\"tempo\" must be above 0");
    std::map<int, int> replacements;
    for (const Vector2Int& pair : programs) {
        // The new program becomes a MIDI data byte, which ends at 127. One that the tune never
        // uses as `x` simply matches nothing.
        if (pair.y < 0 || pair.y > 127) throw std::runtime_error("programs run from 0 to 127");
        replacements[pair.x] = pair.y;
    }
    MidiScore score = tools.ReadAbc(abcFile);
    score.Transpose(transpose);
    score.ScaleTempo(tempo);
    score.ReplacePrograms(replacements);

    Waveform music = tools.ApplyEffects(tools.Play(score, true), sox);
    if (score.Length() <= 0 || music.IsSilent()) throw std::runtime_error("the tune is silent");
    music.Finish(loop ? score.Length() : 0);
    if (loop) music.StartQuietly(LeadSeconds);
    // Comes last, so gain from the effects doesn't shift the level. A `gain` of 3 aims at -20.
    music.MatchLevel(MusicLevel + gain, LoudnessSeconds);
    return music;
}

}  // namespace Inkvale
