#include "bake/audio/Waveform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Inkvale {
namespace {

constexpr float Ceiling = 0.8f;
constexpr float InaudibleBelowPeak = -56;
constexpr float FadeInSeconds = 0.0008f;
constexpr float FadeOutSeconds = 0.008f;
/// The encoder smears a sound's first moment over the samples before it, so a sound that began at once would begin
/// on a step.
constexpr float LeadInSeconds = 0.003f;

/// With `isRound`, the sound is a loop and the filter goes round it once before it changes it, so that it starts in
/// the state in which it ends.
void HighPass(Waveform& sound, float hertz, bool isRound = false) {
    const float follow = 2 * std::numbers::pi_v<float> * hertz / Waveform::Rate;
    std::vector<float> lows(sound.channels);
    for (size_t i = 0; i < sound.samples.size() && isRound; ++i) {
        float& low = lows[i % sound.channels];
        low += follow * (sound.samples[i] - low);
    }
    for (size_t i = 0; i < sound.samples.size(); ++i) {
        float& low = lows[i % sound.channels];
        sound.samples[i] -= low;
        low += follow * sound.samples[i];
    }
}

void TrimAndFade(Waveform& sound) {
    auto& [channels, samples] = sound;
    const float audible = sound.Peak() * GainOfDecibels(InaudibleBelowPeak);
    while (!samples.empty() && std::abs(samples.back()) < audible) samples.pop_back();
    samples.resize(sound.Frames() * channels);
    for (size_t i = 0; i < samples.size(); ++i) {
        const size_t frame = i / channels;
        samples[i] *= std::min({1.0f, frame / (FadeInSeconds * Waveform::Rate),
                                (sound.Frames() - 1 - frame) / (FadeOutSeconds * Waveform::Rate)});
    }
    samples.insert(samples.begin(), Waveform::FramesIn(LeadInSeconds) * channels, 0.0f);
}

/// What rings on past the end is added to the start, as it would sound on the next round.
void FoldIntoLoop(Waveform& sound, size_t frames) {
    auto& [channels, samples] = sound;
    const size_t length = std::max<size_t>(frames, 1) * channels;
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

}  // namespace

float GainOfDecibels(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

size_t Waveform::FramesIn(double seconds) {
    return std::lround(seconds * Rate);
}

float Waveform::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

float Waveform::Loudness(float seconds) const {
    Waveform heard = *this;
    HighPass(heard, 120);
    const size_t window = FramesIn(seconds) * channels;
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < heard.samples.size(); ++i) {
        energy += heard.samples[i] * heard.samples[i];
        if (i >= window) energy -= heard.samples[i - window] * heard.samples[i - window];
        most = std::max(most, energy);
    }
    return static_cast<float>(10 * std::log10(most / window));
}

void Waveform::Mix(const Waveform& other, size_t atFrame, float gain) {
    const size_t start = atFrame * channels;
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += other.samples[i] * gain;
}

void Waveform::Scale(float gain) {
    for (float& sample : samples) sample *= gain;
}

void Waveform::AppendSilence(float seconds) {
    samples.resize(samples.size() + FramesIn(seconds) * channels);
}

void Waveform::Finish(double loopSeconds) {
    // An offset from zero would click as the sound starts and stops.
    if (loopSeconds > 0) {
        FoldIntoLoop(*this, FramesIn(loopSeconds));
        HighPass(*this, 20, true);
    } else {
        AppendSilence(0.1f);
        HighPass(*this, 20);
        TrimAndFade(*this);
    }
}

void Waveform::StartQuietly(double withinSeconds) {
    const size_t frames = Frames();
    const size_t window = std::min(FramesIn(0.005), frames);
    if (window == 0) return;
    std::vector<double> power(frames);
    for (size_t frame = 0; frame < frames; ++frame) {
        for (int channel = 0; channel < channels; ++channel)
            power[frame] += samples[frame * channels + channel] * samples[frame * channels + channel];
    }
    // The start moves back from the first frame by so many at most: the whole loop, or only what comes before a beat.
    const size_t reach = std::min(FramesIn(withinSeconds), frames - 1);
    size_t from = frames - reach;
    if (reach == frames - 1) {
        // Over a whole loop, its quietest stretch first, so that a lone quiet sample in a loud one does not count.
        double energy = 0;
        for (size_t frame = 0; frame < window; ++frame) energy += power[frame];
        double least = energy;
        from = 0;
        for (size_t frame = 1; frame < frames; ++frame) {
            energy += power[(frame + window - 1) % frames] - power[frame - 1];
            if (energy < least) least = energy, from = frame;
        }
    }
    const size_t to = reach == frames - 1 ? from + window : frames + 1;
    size_t start = from;
    for (size_t frame = from; frame < to; ++frame) {
        if (power[frame % frames] < power[start % frames]) start = frame;
    }
    std::ranges::rotate(samples, samples.begin() + static_cast<ptrdiff_t>(start % frames * channels));
}

void Waveform::MatchLevel(float decibels, float seconds) {
    Scale(std::min(GainOfDecibels(decibels - Loudness(seconds)), Ceiling / Peak()));
}

}  // namespace Inkvale
