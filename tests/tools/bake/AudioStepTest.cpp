/*
 * Bakes sound and music recipes and judges the resulting clips by measuring them, not by comparing
 * files. Hear decodes a baked clip into samples between -1 and 1, and the tests take its loudness,
 * length, pitch and the smoothness of its loop from there. Asking for two rounds puts a loop's
 * seam in the middle, where SeamSharpness looks for it. The bake has to succeed before Hear, which
 * is why those tests assert that there are no refusals.
 */
#include "bake/audio/AudioStep.h"
#include "bake/audio/Waveform.h"
#include "engine/audio/AudioData.h"
#include "tools/bake/BakeFolders.h"

namespace Inkvale {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Two bars of four beats at 120 a minute last 8 * 0.5 = 4 seconds. The opening C is middle C, 9
// semitones below concert A.
constexpr const char* Tune = R"(X:1
T:Round
M:4/4
L:1/8
Q:1/4=120
K:C
%%MIDI program 73
CEGc GECE|DFAd A2 z2|
)";

class AudioStep : public BakeFolders {
protected:
    /// Plays a baked clip as the game does, for so many rounds.
    Waveform Hear(const std::string& path, int rounds = 1) {
        const auto data = std::make_shared<AudioData>(root / "assets" / (path + ".ogg"));
        std::vector<int16_t> samples(Waveform::FramesIn(data->Seconds()) * data->Channels() * rounds);
        // A second round needs the looping flag. A short count would mean that the clip holds less
        // than its stated length.
        EXPECT_EQ(AudioData::Cursor(data).Read(samples, rounds > 1), samples.size());
        Waveform sound{data->Channels(), {samples.begin(), samples.end()}};
        sound.Scale(1.0f / 32768);
        return sound;
    }

    static float Seconds(const Waveform& sound) { return static_cast<float>(sound.Frames()) / Waveform::Rate; }

    /// The loudest of the semitones around concert A, counted from it.
    static int Pitch(const Waveform& sound) {
        std::map<double, int> byStrength;
        for (int semitone = -24; semitone <= 24; ++semitone) {
            double re = 0, im = 0;
            // Radians per frame, so the two sums measure a single frequency, as one Fourier bin
            // does; semitone 12 probes 880 Hz.
            const double turn = 2 * std::numbers::pi * 440 * std::exp2(semitone / 12.0) / Waveform::Rate;
            for (size_t i = 0; i < std::min<size_t>(sound.Frames(), 8000); ++i) {
                re += sound.samples[i * sound.channels] * std::cos(turn * i);
                im += sound.samples[i * sound.channels] * std::sin(turn * i);
            }
            // The map sorts by strength, so its last entry is the loudest semitone.
            byStrength[std::hypot(re, im)] = semitone;
        }
        return byStrength.rbegin()->second;
    }

    /// How sharply the wave bends where two rounds meet, against its sharpest bend elsewhere.
    static float SeamSharpness(const Waveform& twoRounds) {
        float atSeam = 0, elsewhere = 0;
        // The first member is the number of channels. Their samples alternate, so a step of that
        // size reaches the neighbour in the same channel.
        const auto& [step, samples] = twoRounds;
        for (size_t i = step; i + step < samples.size(); ++i) {
            float& most = std::abs(static_cast<long>(i - samples.size() / 2)) < 8 ? atSeam : elsewhere;
            // The second difference is 0 along a straight line, and 0.5 where a flat wave jumps by
            // 0.5.
            most = std::max(most, std::abs(samples[i - step] - 2 * samples[i] + samples[i + step]));
        }
        return atSeam / elsewhere;
    }
};

TEST_F(AudioStep, SoundsOfEveryKindAreLevelMatchedAndFreeOfClicks) {
    Author("sounds/a.json", R"({
        "tone": { "layers": [{ "wave": "Square", "pitch": [300, 900], "gain": -40 }] },
        "whoosh": { "layers": [{ "wave": "Noise", "bandpass": [400, 3000], "envelope": [0, 1, 0], "length": 0.4 }] },
        "voice": { "layers": [{ "wave": "Saw", "pitch": [220, 180], "vowels": "au", "vibrato": [6, 0.5] }] },
        "chime": { "layers": [{ "program": 11, "notes": "C5 E5+G5 - C6" }], "sox": "reverb 40" },
        "drum": { "layers": [{ "drums": true, "notes": "45", "repeat": 2 }] }
    })");
    ASSERT_THAT(Run(BakeAudio), IsEmpty());
    for (const std::string name : {"tone", "whoosh", "voice", "chime", "drum"}) {
        const Waveform sound = Hear("sounds/" + name);
        // The tone asks for a gain of -40 and still has to reach the common level, so a layer's
        // gain must not decide how loud the clip ends up.
        EXPECT_NEAR(sound.Loudness(0.1f), -17, 1) << name;
        EXPECT_LT(sound.Peak(), 0.95f) << name;
        EXPECT_LT(std::abs(sound.samples.front()) + std::abs(sound.samples.back()), 0.02f) << name;
    }
}

TEST_F(AudioStep, VariantsChangePitchAndLengthApart) {
    Author("sounds/a.json", R"({
        "beep": { "layers": [{ "notes": "Bb4", "length": 0.3 }], "variants": { "high": { "pitch": 7 }, "long": { "stretch": 2 } } },
        "flute": { "layers": [{ "program": 79, "notes": "A4" }], "variants": { "low": { "pitch": -3 } } }
    })");
    ASSERT_THAT(Run(BakeAudio), IsEmpty());
    // A sound with variants is baked only under their names.
    EXPECT_FALSE(Baked("sounds/beep.ogg"));
    // Bb4 lies 1 above concert A, and 7 more makes 8, while the length stays 0.3 seconds.
    // Stretching by 2 doubles the length and leaves the pitch at 1.
    EXPECT_EQ(Pitch(Hear("sounds/high")), 8);
    EXPECT_NEAR(Seconds(Hear("sounds/high")), 0.3, 0.03);
    EXPECT_EQ(Pitch(Hear("sounds/long")), 1);
    EXPECT_NEAR(Seconds(Hear("sounds/long")), 0.6, 0.03);
    EXPECT_EQ(Pitch(Hear("sounds/low")), -3);
}

TEST_F(AudioStep, LoopsHaveTheirExactLengthAndNoSeam) {
    Author("sounds/a.json", R"({ "hum": { "loop": 0.5, "sox": "reverb 30", "layers": [
        { "wave": "Saw", "pitch": [131.3, 150], "vibrato": [5.3, 1], "lowpass": [900, 2000], "tremolo": [3.1, 0.5] },
        { "wave": "Noise", "lowpass": [1500], "gain": -10 }
    ] } })");
    Author("music/round.abc", Tune);
    Author("music/a.json", R"({
        "plain": { "tune": "round" },
        "other": { "tune": "round", "tempo": 1.25, "transpose": 2, "programs": [[73, 79]] },
        "sting": { "tune": "round", "loop": false }
    })");
    ASSERT_THAT(Run(BakeAudio), IsEmpty());
    // The faster piece plays the tune's 4 seconds at 1.25 times the tempo: 4 / 1.25 = 3.2.
    for (const auto& [path, seconds] : {std::pair{"sounds/hum", 0.5}, {"music/plain", 4}, {"music/other", 3.2}}) {
        const Waveform twice = Hear(path, 2);
        EXPECT_EQ(twice.Frames(), 2 * Waveform::FramesIn(seconds)) << path;
        EXPECT_LT(SeamSharpness(twice), 1) << path;
    }
    // The tune opens at -9 and is transposed up by 2.
    EXPECT_EQ(Pitch(Hear("music/other")), -7);
    EXPECT_LT(std::abs(Hear("music/sting").samples.back()), 1e-3f);
}

TEST_F(AudioStep, RefusesBadRecipesByFileAndRow) {
    // The last recipe closes its own object and opens "twin", whose variant takes the name "bad"
    // that the first sound already has.
    const std::pair<const char*, const char*> cases[] = {
        {R"({ "layers": [{ "pich": [1] }] })", "pich"},
        {R"({ "layers": [{ "notes": "H4" }] })", "\"H4\" is no note"},
        {R"({ "layers": [{ "envelope": [0] }] })", "silent"},
        {R"({ "layers": [{}], "sox": "lowpass loud" })", "sox failed"},
        {R"({ "layers": [{}] }, "twin": { "layers": [{}], "variants": { "bad": {} } })", "also made"},
    };
    for (const auto& [recipe, reason] : cases) {
        Author("sounds/a.json", fmt::format(R"({{ "bad": {} }})", recipe));
        EXPECT_THAT(Run(BakeAudio), ElementsAre(AllOf(HasSubstr("sounds/a.json: "), HasSubstr(reason))));
    }
    // Clears the last bad recipe, whose refusal would otherwise come on top of the single one
    // expected below.
    Author("sounds/a.json", "{}");
    // The first added bar has three eighths where 4/4 needs eight.
    Author("music/round.abc", std::string(Tune) + "CDE|C8|\n");
    Author("music/a.json", R"({ "limping": { "tune": "round" } })");
    EXPECT_THAT(Run(BakeAudio), ElementsAre(AllOf(HasSubstr("music/a.json: limping"), HasSubstr("Bar"))));
}

}  // namespace
}  // namespace Inkvale
