/*
 * Turns a recipe and one of its variants into a finished sound. RenderSound checks each layer,
 * plays it from the soundfont or the synthesizer, runs its effects and mixes it in by its peak;
 * then the whole mix is finished and matched in level. Both players take their notes from Notes,
 * which has already applied the variant's pitch and stretch to them. A broken rule leaves as a
 * std::runtime_error, so no half-made sound is returned.
 */
#include "bake/audio/SoundRenderer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include <fmt/core.h>

#include "bake/audio/AudioTools.h"
#include "bake/audio/Synthesizer.h"

namespace Inkvale {
namespace {

constexpr float SoundLevel = -17;
// Loops are matched 6 dB below sounds that end, before the gains of recipe and variant are added.
constexpr float LoopLevel = -23;
/// About the time over which the ear sums a short sound.
constexpr float LoudnessSeconds = 0.1f;
constexpr float DefaultNoteSeconds = 0.3f;
// Limits one synthesised note after stretching, not the whole sound.
constexpr float LongestSeconds = 30;
constexpr float ConcertAKey = 69;
constexpr float ConcertAHertz = 440;

struct Note {
    float start = 0;
    /// As MIDI counts: 60 is middle C.
    float key = ConcertAKey;
};

void Require(bool holds, const char* complaint) {
    if (!holds) throw std::runtime_error(complaint);
}

/// "C4", "F#5", "Bb2", or a MIDI key number.
int ParseKey(std::string_view name) {
    // A letter's index is its semitone above C: D is at 2, E at 4, F at 5 and B at 11. The spaces
    // stand for the black keys.
    constexpr std::string_view Scale = "C D EF G A B";
    std::string_view digits = name;
    const size_t letter = name.empty() ? Scale.npos : Scale.find(name[0]);
    digits.remove_prefix(letter != Scale.npos);
    const int accidental = letter == Scale.npos ? 0 : digits.starts_with('#') - digits.starts_with('b');
    digits.remove_prefix(accidental != 0);
    int number = 0;
    // The number must fill the rest of the name, so "C" and "C4x" are both refused.
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
    if (error != std::errc() || end != digits.end()) throw std::runtime_error(fmt::format("\"{}\" is no note", name));
    // Octave 4 starts at 60, so "F#5" is 12 * 6 + 5 + 1 = 78 and "Bb2" is 12 * 3 + 11 - 1 = 46.
    return letter == Scale.npos ? number : 12 * (number + 1) + static_cast<int>(letter) + accidental;
}

// Reads the phrase once, then lays it out for each round. With a step of 0.1, "C4+E4 - G4" puts C4
// and E4 at 0 and G4 at 0.2; time ends at 0.3, where the second round starts. A repeat of 0 gives
// no notes.
std::vector<Note> Notes(const SoundLayer& layer, const SoundVariant& variant) {
    std::vector<Note> phrase;
    float time = 0;
    // Without notes a single A4 stands in, the key at which the pitch curve sounds as written.
    std::istringstream steps(layer.notes.empty() ? "A4" : layer.notes);
    for (std::string step; steps >> step; time += layer.step) {
        // A rest becomes an empty chord: it adds no note, but the loop still moves the time on.
        std::istringstream chord(step == "-" ? "" : step);
        for (std::string name; std::getline(chord, name, '+');)
            phrase.push_back({time, static_cast<float>(ParseKey(name))});
    }
    std::vector<Note> notes;
    for (int round = 0; round < layer.repeat; ++round) {
        for (const Note& note : phrase) {
            // The stretch comes last, so it widens the gaps between rounds as well as those
            // between steps. Drum keys leave out the variant's pitch, which PlaySoundfont applies
            // afterwards.
            notes.push_back({(note.start + round * time) * variant.stretch,
                             note.key + round * layer.rise + (layer.drums ? 0 : variant.pitch)});
        }
    }
    return notes;
}

Waveform PlaySoundfont(const SoundLayer& layer, const SoundVariant& variant, const AudioTools& tools) {
    const int channel = layer.drums ? MidiScore::DrumChannel : 0;
    MidiScore score;
    score.SetProgram(channel, layer.program.value_or(0));
    for (const Note& note : Notes(layer, variant)) {
        score.AddNote(channel, note.key, note.start, layer.length.value_or(DefaultNoteSeconds) * variant.stretch);
    }
    const Waveform stereo = tools.Play(score, false);
    Waveform mono;
    // The two channels are added, not averaged; RenderSound divides by the peak, so the doubled
    // level does not matter.
    for (size_t i = 0; i + 1 < stereo.samples.size(); i += 2)
        mono.samples.push_back(stereo.samples[i] + stereo.samples[i + 1]);
    // Another key would be another drum, so drums are resampled instead.
    const bool isRetuned = layer.drums && variant.pitch != 0;
    // The pitch goes over in cents, so 2 semitones become "speed 200c". This also changes the
    // timing: an octave up halves the length and the gaps between hits.
    return isRetuned ? tools.ApplyEffects(mono, fmt::format("speed {}c", variant.pitch * 100)) : mono;
}

Waveform PlaySynthesizer(const SoundLayer& layer, const SoundVariant& variant, float loop, uint32_t seed) {
    // A layer fills the loop without a seam only if nothing gives it an end or a rhythm: no
    // length, decay, notes or repeats.
    const bool isEndless = loop > 0 && !layer.length && layer.decay == 0 && layer.notes.empty() && layer.repeat == 1;
    // A decaying note lasts until its decay has run: an attack of 0.002 and a decay of 0.5 give
    // 0.502 seconds.
    const float natural = layer.decay > 0 ? layer.attack + layer.decay : DefaultNoteSeconds;
    const float seconds = (isEndless ? loop : layer.length.value_or(natural)) * variant.stretch;
    // Checked after the stretch, so a variant can fail where its recipe passes. A length of 0 gets
    // through Check but not through here.
    Require(seconds > 0 && seconds <= LongestSeconds, "a note must last between 0 and 30 seconds");
    // Notes carry the pitch curve along: its first point sounds at the note.
    const float tuning = layer.notes.empty() ? 1 : ConcertAHertz / layer.pitch.front();

    Waveform sound;
    for (const Note& note : Notes(layer, variant)) {
        // With a curve from 880 to 440 and the note C4, tuning is 0.5 and the key adds a factor of
        // about 0.595, so the curve starts at about 261.6 Hz.
        const float pitchFactor = tuning * std::exp2((note.key - ConcertAKey) / 12);
        // Written notes leave the filters where they are, and just the variant's pitch moves them.
        // Without notes the filters follow the whole pitch, including the rise from round to
        // round.
        const float filterFactor = layer.notes.empty() ? pitchFactor : std::exp2(variant.pitch / 12);
        // The seed moves on with each note, so that repeated noise does not sound identical.
        const Tone tone{seconds, pitchFactor, filterFactor, variant.stretch, isEndless, seed++};
        sound.Mix(Synthesize(layer, tone), Waveform::FramesIn(note.start), 1);
    }
    return sound;
}

// Runs before a layer is played, because the synthesizer divides by these values: gliding between
// points takes their ratio, and attack, release and resonance are divisors. An empty filter curve
// passes and means no filter, but the pitch curve's first point is read without a further check.
void Check(const SoundLayer& layer) {
    const auto isPositive = [](float value) { return value > 0; };
    for (const auto* curve : {&layer.pitch, &layer.lowpass, &layer.bandpass, &layer.highpass}) {
        Require(std::ranges::all_of(*curve, isPositive), "frequencies must be above 0");
    }
    Require(!layer.pitch.empty(), "\"pitch\" needs a point");
    Require(layer.attack > 0 && layer.release > 0 && layer.resonance > 0,
            "attack, release and resonance must be above 0");
    Require(layer.at >= 0 && layer.step >= 0 && layer.length.value_or(0) >= 0, "times cannot be negative");
    Require(layer.program.value_or(0) >= 0 && layer.program.value_or(0) < 128, "programs run from 0 to 127");
}

}  // namespace

Waveform RenderSound(const SoundRecipe& recipe, const SoundVariant& variant, uint32_t seed, const AudioTools& tools) {
    Require(!recipe.layers.empty(), "the recipe has no layers");
    Require(variant.stretch > 0, "\"stretch\" must be above 0");
    Waveform mix;
    for (const SoundLayer& layer : recipe.layers) {
        Check(layer);
        // Keeps the layers' noise apart: notes count up by one from here, so two layers share no
        // seed until one has more than 1000 notes.
        seed += 1000;
        Waveform sound = layer.program || layer.drums ? PlaySoundfont(layer, variant, tools)
                                                      : PlaySynthesizer(layer, variant, recipe.loop, seed);
        sound = tools.ApplyEffects(std::move(sound), layer.sox);
        Require(!sound.IsSilent(), "a layer is silent");
        // Dividing by the peak makes a layer's gain count from a peak of 1, however loud it was
        // played: -6 dB gives a peak of about 0.5. The silence check above keeps the divisor from
        // being 0.
        mix.Mix(sound, Waveform::FramesIn(layer.at * variant.stretch), GainOfDecibels(layer.gain) / sound.Peak());
    }
    mix = tools.ApplyEffects(std::move(mix), recipe.sox);
    Require(!mix.IsSilent(), "the sound is silent");

    mix.Finish(recipe.loop * variant.stretch);
    // Allows a move by the whole loop, so the search covers all of it. It must follow Finish,
    // which folds the tail and fixes the length.
    if (recipe.loop > 0) mix.StartQuietly(recipe.loop * variant.stretch);
    // Comes last, since folding and filtering change the loudness. A loop with a recipe gain of 3
    // and a variant gain of -1 aims at -23 + 3 - 1 = -21.
    mix.MatchLevel((recipe.loop > 0 ? LoopLevel : SoundLevel) + recipe.gain + variant.gain, LoudnessSeconds);
    return mix;
}

}  // namespace Inkvale
