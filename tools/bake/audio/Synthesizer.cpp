/*
 * Renders one note as mono samples in three stages: a source of noise or a pitched wave, then the
 * vowels and filters, then the levels over time. Curves are Sweeps, read by progress from 0 to 1,
 * so they stretch with the note. An endless tone gets closed curves, whole cycles and filters that
 * have already run through it once, so that its last sample leads into its first. Frequencies,
 * attack, release, resonance and stretch must be above 0, as RenderSound ensures.
 */
#include "bake/audio/Synthesizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

namespace Inkvale {
namespace {

constexpr double Turn = 2 * std::numbers::pi;
// Stays below half the sample rate, where the tangent in Filter::Pass would run to infinity.
constexpr float HighestHertz = Waveform::Rate * 0.45f;

/// The three lowest resonances of a voice, in hertz.
std::array<float, 3> Formants(char vowel) {
    switch (vowel) {
        case 'a': return {800, 1250, 2700};
        case 'e': return {530, 1850, 2550};
        case 'i': return {310, 2300, 3000};
        case 'o': return {500, 850, 2600};
        case 'u': return {330, 750, 2400};
        default: throw std::runtime_error("\"vowels\" takes only a, e, i, o and u");
    }
}

/// Points spread evenly over a note.
class Sweep {
public:
    // A closed curve returns to its first point, so {200, 400} becomes {200, 400, 200} and the
    // loop has no jump. A single point is already closed.
    Sweep(std::vector<float> values, bool isClosed) : points(std::move(values)) {
        if (isClosed && !points.empty() && points.back() != points.front()) points.push_back(points.front());
    }

    // An empty curve means that the layer does not use it. It must be tested before Level or
    // Hertz, which need at least one point.
    explicit operator bool() const { return !points.empty(); }

    float Level(float progress) const {
        return Between(progress, [](float from, float to, float share) { return std::lerp(from, to, share); });
    }

    /// Glides evenly in semitones.
    float Hertz(float progress, float factor) const {
        // Equal shares of the way are equal ratios: halfway from 200 to 800 lies 400, not 500.
        // Both points must be above 0.
        const auto glide = [](float from, float to, float share) { return from * std::pow(to / from, share); };
        return std::clamp(Between(progress, glide) * factor, 1.0f, HighestHertz);
    }

private:
    float Between(float progress, auto blend) const {
        // With three points, a progress of 0.75 gives place 1.5: halfway between the second and
        // the third. A single point gives place 0 and is returned as it is.
        const float place = progress * (points.size() - 1);
        const size_t index = static_cast<size_t>(place);
        return index + 1 < points.size() ? blend(points[index], points[index + 1], place - index) : points.back();
    }

    std::vector<float> points;
};

/// A state-variable filter, which stays stable while its frequency moves.
class Filter {
public:
    struct Bands {
        float low, band, high;
    };

    // Computes the three bands from the state left by the previous sample, then updates that
    // state. Each signal therefore needs a Filter of its own, fed in order and once per sample. A
    // higher resonance means less damping and a sharper peak.
    Bands Pass(float sample, float hertz, float resonance) {
        const float gain = std::tan(std::numbers::pi_v<float> * hertz / Waveform::Rate);
        const float damping = 1 / resonance;
        const float high = (sample - (damping + gain) * first - second) / (1 + gain * (gain + damping));
        const float band = gain * high + first;
        const float low = gain * band + second;
        first = band + gain * high;
        second = low + gain * band;
        // Scaling by the damping keeps the band's gain at 1 at its centre, whatever the resonance.
        return {low, band * damping, high};
    }

private:
    float first = 0;
    float second = 0;
};

/// Rounds off a jump at phase 0, which would otherwise alias.
float SmoothJump(float phase, float step) {
    // The step is the part of a cycle that one sample covers, so the correction reaches one sample
    // to either side of the jump. At phase 0 it is -1, which puts a saw at 0, the middle of its
    // fall from 1 to -1.
    if (phase < step) return -std::pow(1 - phase / step, 2.0f);
    if (phase > 1 - step) return std::pow(1 - (1 - phase) / step, 2.0f);
    return 0;
}

float Fraction(double cycles) {
    // Rounding down rather than towards zero keeps negative cycles in range, which modulation can
    // cause: -0.25 becomes 0.75.
    return static_cast<float>(cycles - std::floor(cycles));
}

float Oscillate(SoundWave wave, double cycles, float step) {
    const float phase = Fraction(cycles);
    switch (wave) {
        // The shift by three quarters starts the wave at 0 and rising, like the sine: it reaches 1
        // at phase 0.25 and -1 at 0.75.
        case SoundWave::Triangle: return 4 * std::abs(Fraction(cycles + 0.75) - 0.5f) - 1;
        case SoundWave::Saw: return 2 * phase - 1 - SmoothJump(phase, step);
        case SoundWave::Square:
            // A square jumps twice a cycle: up at phase 0 and down at 0.5, hence a second
            // correction of opposite sign, half a cycle away.
            return (phase < 0.5f ? 1 : -1) + SmoothJump(phase, step) - SmoothJump(Fraction(cycles + 0.5), step);
        default: return static_cast<float>(std::sin(Turn * phase));
    }
}

/// A slow sine, from -1 to 1.
float Wobble(float hertz, const Tone& tone, float progress) {
    // An endless tone needs whole cycles to join up: 5.3 Hz over 2 seconds is 10.6 cycles and
    // becomes 11. Even a rate of 0 gets one cycle there, so the depth is what turns a wobble off.
    const float cycles = hertz * tone.seconds;
    return static_cast<float>(
        std::sin(Turn * progress * (tone.isEndless ? std::max(std::round(cycles), 1.0f) : cycles)));
}

std::vector<float> Noise(size_t frames, uint32_t seed) {
    // The standard fixes this generator's sequence, so the same seed gives the same noise on each
    // bake.
    std::mt19937 random(seed);
    std::vector<float> samples(frames);
    for (float& sample : samples) sample = static_cast<float>(random()) / 0x1p31f - 1;
    return samples;
}

// Goes through the note twice: first to find how far each frame advances and the total of cycles,
// then to render. The total must be known before the first sample, as it decides how an endless
// tone is nudged.
std::vector<float> Pitched(const SoundLayer& layer, const Tone& tone, size_t frames) {
    const Sweep pitch(layer.pitch, tone.isEndless);
    std::vector<float> steps(frames);
    double total = 0;
    for (size_t i = 0; i < frames; ++i) {
        const float progress = static_cast<float>(i) / frames;
        // The x of vibrato is its rate in hertz, and y its depth in semitones to either side.
        const float vibrato = std::exp2(layer.vibrato.y / 12 * Wobble(layer.vibrato.x, tone, progress));
        steps[i] = pitch.Hertz(progress, tone.pitchFactor * vibrato) / Waveform::Rate;
        total += steps[i];
    }
    // A loop of 880.4 cycles is slowed by 880 / 880.4 to end on a whole cycle. The modulator is
    // fitted on its own, since its ratio to the carrier need not be whole.
    const auto fitted = [&](double ratio) { return tone.isEndless ? std::round(total * ratio) / total : ratio; };
    const double carrier = fitted(1);
    const double modulator = fitted(layer.fm.x);

    std::vector<float> samples(frames);
    double cycles = 0;
    for (size_t i = 0; i < frames; cycles += steps[i++]) {
        // The x of fm is the modulator's frequency as a multiple of the carrier's, and y the depth
        // in radians, which the division turns into cycles.
        const double modulation = layer.fm.y * std::sin(Turn * cycles * modulator) / Turn;
        samples[i] = Oscillate(layer.wave, cycles * carrier + modulation, steps[i]);
    }
    return samples;
}

// The vowels' resonances work side by side on the source and are summed; lowpass, bandpass and
// highpass then follow one after another, where they have a curve.
std::vector<float> Filtered(const std::vector<float>& source, const SoundLayer& layer, const Tone& tone) {
    constexpr std::array<float, 3> FormantGains{1, 0.8f, 0.4f};
    constexpr float FormantResonance = 7;
    const Sweep lowpass(layer.lowpass, tone.isEndless);
    const Sweep bandpass(layer.bandpass, tone.isEndless);
    const Sweep highpass(layer.highpass, tone.isEndless);
    std::vector<Sweep> formants;
    for (size_t formant = 0; formant < FormantGains.size() && !layer.vowels.empty(); ++formant) {
        std::vector<float> points;
        // Each resonance gets its own curve through the vowels: for "ai" the lowest glides from
        // 800 to 310 while the second climbs from 1250 to 2300.
        for (const char vowel : layer.vowels) points.push_back(Formants(vowel)[formant]);
        formants.emplace_back(std::move(points), tone.isEndless);
    }

    Filter low, band, high;
    std::array<Filter, FormantGains.size()> throat;
    std::vector<float> samples(source.size());
    // A loop goes through twice, so that the filters start it in the state in which they end it.
    for (int round = 0; round < (tone.isEndless ? 2 : 1); ++round) {
        for (size_t i = 0; i < source.size(); ++i) {
            const float progress = static_cast<float>(i) / source.size();
            float sample = formants.empty() ? source[i] : 0;
            for (size_t formant = 0; formant < formants.size(); ++formant) {
                // A smaller throat raises its vowels less than its pitch.
                const float hertz = formants[formant].Hertz(progress, std::sqrt(tone.filterFactor));
                sample += throat[formant].Pass(source[i], hertz, FormantResonance).band * FormantGains[formant];
            }
            if (lowpass) sample = low.Pass(sample, lowpass.Hertz(progress, tone.filterFactor), layer.resonance).low;
            if (bandpass) sample = band.Pass(sample, bandpass.Hertz(progress, tone.filterFactor), layer.resonance).band;
            if (highpass) sample = high.Pass(sample, highpass.Hertz(progress, tone.filterFactor), layer.resonance).high;
            // The second round of a loop overwrites what the first one wrote.
            samples[i] = sample;
        }
    }
    return samples;
}

void ApplyLevels(std::vector<float>& samples, const SoundLayer& layer, const Tone& tone) {
    const Sweep envelope(layer.envelope, tone.isEndless);
    for (size_t i = 0; i < samples.size(); ++i) {
        const float progress = static_cast<float>(i) / samples.size();
        // The level swings between 1 and 1 minus the depth, so tremolo never makes a note louder,
        // provided its depth is not negative.
        float level = 1 - layer.tremolo.y * (0.5f - 0.5f * Wobble(layer.tremolo.x, tone, progress));
        if (envelope) level *= envelope.Level(progress);
        // An endless tone has no edges to shape, and one attack in each round would be heard as a
        // beat.
        if (!tone.isEndless) {
            // Measured as if unstretched, so that the layer's own times apply: at a stretch of 2,
            // an attack of 0.1 takes 0.2 seconds.
            const float time = progress * tone.seconds / tone.stretch;
            const float left = (1 - progress) * tone.seconds / tone.stretch;
            level *= std::min(time / layer.attack, 1.0f) * std::min(left / layer.release, 1.0f);
            // The decay is the time in which the level falls by 40 dB, to a hundredth, counted
            // from the end of the attack. It goes on falling at that rate if the note is longer.
            if (layer.decay > 0) level *= GainOfDecibels(-40 * std::max(time - layer.attack, 0.0f) / layer.decay);
        }
        samples[i] *= level;
    }
}

}  // namespace

Waveform Synthesize(const SoundLayer& layer, const Tone& tone) {
    const size_t frames = Waveform::FramesIn(tone.seconds);
    const bool isNoise = layer.wave == SoundWave::Noise;
    // Noise has no pitch, so the pitch curve, vibrato and fm have no effect on it, while filters
    // and vowels do.
    Waveform sound{1, Filtered(isNoise ? Noise(frames, tone.seed) : Pitched(layer, tone, frames), layer, tone)};
    ApplyLevels(sound.samples, layer, tone);
    return sound;
}

}  // namespace Inkvale
