#pragma once

#include <vector>

namespace Inkvale {

/// Sound being baked: interleaved samples at one fixed rate, and the steps that finish it.
struct Waveform {
    static constexpr int Rate = 44100;

    static size_t FramesIn(double seconds);

    size_t Frames() const { return samples.size() / channels; }
    float Peak() const;
    bool IsSilent() const { return Peak() < 1e-5f; }
    /// The power of the loudest stretch of that length, in decibels, counting deep bass as little as the ear does.
    float Loudness(float seconds) const;

    /// Adds another of as many channels, growing to hold it.
    void Mix(const Waveform& other, size_t atFrame, float gain);
    void Scale(float gain);
    void AppendSilence(float seconds);
    /// Makes it free of clicks: a seamless loop of that length, or with 0 a sound that starts and ends at zero.
    void Finish(double loopSeconds);
    /// Turns a loop round so that it starts at its quietest moment no more than so many seconds before its first
    /// frame: there it starts without a click, and the encoder's slight error at a file's two ends is least heard.
    void StartQuietly(double withinSeconds);
    /// Scales to that loudness, or as near to it as leaves the peaks room for the encoder.
    void MatchLevel(float decibels, float seconds);

    int channels = 1;
    std::vector<float> samples;
};

float GainOfDecibels(float decibels);

}  // namespace Inkvale
