#include <algorithm>
#include <filesystem>
#include <map>
#include <numbers>

#include "bake/BakeFiles.h"
#include "bake/audio/Waveform.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioData.h"
#include "engine/base/Json.h"

namespace Inkvale {
namespace {

/// The music that plays once; every other piece loops.
constexpr std::string_view Stings[] = {"win_01", "lose_01"};
constexpr float LongestPeak = 0.95f;
constexpr float LargestOffset = 0.005f;
constexpr float LargestEdge = 0.01f;
/// How far a clip's loudness may lie from the middle of its category's.
constexpr float FarthestLevel = 10;
constexpr double ShortestMusicLoop = 40;

/// A clip that the build baked from the game's own recipes, as the game hears it.
struct Clip {
    std::string key;
    std::string category;
    bool loops = false;
    Waveform sound;
};

bool Loops(const std::string& key, const std::string& category) {
    if (category == "Music") return std::ranges::find(Stings, key) == std::end(Stings);
    std::string lower = key;
    std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return category == "Ingame" && (lower.find("loop") != std::string::npos || key == "weapon_portalgun_idle");
}

/// Two rounds of a loop, so that its seam lies in the middle.
Waveform Hear(const std::filesystem::path& file, bool loops) {
    const auto data = std::make_shared<AudioData>(file);
    const int rounds = loops ? 2 : 1;
    std::vector<int16_t> samples(Waveform::FramesIn(data->Seconds()) * data->Channels() * rounds);
    EXPECT_EQ(AudioData::Cursor(data).Read(samples, loops), samples.size()) << file;
    Waveform sound{data->Channels(), {samples.begin(), samples.end()}};
    sound.Scale(1.0f / 32768);
    return sound;
}

/// Every key of every category, with the clip that it plays.
std::vector<Clip> BakedClips() {
    std::vector<Clip> clips;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(Assets::BesideProgram() / "templates/sounds")) {
        if (entry.path().extension() != ".json") continue;
        const Json row = Json::Parse(BakeFiles::ReadWritten(entry.path()));
        const Json& config = *row.Find("SoundConfig");
        const std::string key = entry.path().stem();
        const Json* clip = config.Find("audioClip");
        const std::string category = config.Find("category")->AsString();
        const bool loops = Loops(key, category);
        const std::filesystem::path file = Assets::BesideProgram() / config.Find("clipFolder")->AsString() /
                                           ((clip ? clip->AsString() : key) + ".ogg");
        clips.push_back({key, category, loops, Hear(file, loops)});
    }
    return clips;
}

float Median(std::vector<float> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

float LoudnessOf(const Clip& clip) {
    return clip.sound.Loudness(clip.category == "Music" ? 2.0f : 0.1f);
}

/// The mono sum at a frame.
float At(const Waveform& sound, size_t frame) {
    float sum = 0;
    for (int channel = 0; channel < sound.channels; ++channel) sum += sound.samples[frame * sound.channels + channel];
    return sum / sound.channels;
}

/// How sharply the wave bends where two rounds meet, against how sharply it bends at almost every other place: a
/// step, a kink or a break in the noise shows as a bend that the rest of the sound rarely makes.
float SeamSharpness(const Waveform& twoRounds) {
    constexpr size_t Reach = 3;
    // A bend of less than a thousandth of full scale is the encoder's rounding at a file's ends, and is not heard.
    constexpr float Quietest = 0.001f;
    const size_t seam = twoRounds.Frames() / 2;
    const auto bend = [&](size_t frame) {
        float most = 0;
        for (size_t i = frame - Reach; i <= frame + Reach; ++i)
            most = std::max(most, std::abs(At(twoRounds, i - 1) - 2 * At(twoRounds, i) + At(twoRounds, i + 1)));
        return most;
    };
    std::vector<float> elsewhere;
    const size_t stride = std::max<size_t>(1, seam / 20000);
    for (size_t frame = Reach + 1; frame + Reach + 1 < seam; frame += stride) elsewhere.push_back(bend(frame));
    std::ranges::sort(elsewhere);
    return bend(seam) / std::max(elsewhere[elsewhere.size() * 99 / 100], Quietest);
}

TEST(SeamSharpness, FindsABrokenPhaseAndAStepButNotAWholeRound) {
    const auto round = [](auto wave) {
        Waveform sound;
        for (int twice = 0; twice < 2; ++twice) {
            for (size_t frame = 0; frame < 4410; ++frame) sound.samples.push_back(0.3f * wave(frame / 4410.0f));
        }
        return sound;
    };
    const auto sine = [](float cycles) {
        return [=](float share) { return std::sin(2 * std::numbers::pi_v<float> * cycles * share); };
    };
    EXPECT_LT(SeamSharpness(round(sine(20))), 1);
    EXPECT_GT(SeamSharpness(round(sine(20.25f))), 1.5f);
    EXPECT_GT(SeamSharpness(round([](float share) { return 0.1f * std::sin(150 * share) + share; })), 1.5f);
}

class BakedAudio : public testing::Test {
protected:
    const std::vector<Clip> clips = BakedClips();
};

TEST_F(BakedAudio, EveryCategoryHasItsKeys) {
    std::map<std::string, int> counts;
    for (const Clip& clip : clips) ++counts[clip.category];
    EXPECT_EQ(counts, (std::map<std::string, int>{{"Ingame", 188}, {"Music", 18}, {"Ui", 47}}));
    EXPECT_EQ(std::ranges::count_if(clips, [](const Clip& clip) { return clip.loops; }), 14 + 16);
}

TEST_F(BakedAudio, NoClipClipsOrStandsOffZero) {
    for (const Clip& clip : clips) {
        EXPECT_LT(clip.sound.Peak(), LongestPeak) << clip.key;
        for (int channel = 0; channel < clip.sound.channels; ++channel) {
            double sum = 0;
            for (size_t frame = 0; frame < clip.sound.Frames(); ++frame)
                sum += clip.sound.samples[frame * clip.sound.channels + channel];
            EXPECT_LT(std::abs(sum / clip.sound.Frames()), LargestOffset) << clip.key;
        }
    }
}

TEST_F(BakedAudio, EverySoundStartsAtZeroAndEverySoundThatEndsEndsThere) {
    for (const Clip& clip : clips) {
        const auto& samples = clip.sound.samples;
        for (int channel = 0; channel < clip.sound.channels; ++channel) {
            EXPECT_LT(std::abs(samples[channel]), LargestEdge) << clip.key;
            if (!clip.loops)
                EXPECT_LT(std::abs(samples[samples.size() - clip.sound.channels + channel]), LargestEdge) << clip.key;
        }
    }
}

TEST_F(BakedAudio, EveryClipIsAboutAsLoudAsTheRestOfItsCategory) {
    std::map<std::string, std::vector<float>> levels;
    for (const Clip& clip : clips) levels[clip.category].push_back(LoudnessOf(clip));
    for (const Clip& clip : clips) {
        const float middle = Median(levels[clip.category]);
        EXPECT_NEAR(LoudnessOf(clip), middle, FarthestLevel) << clip.key << " in " << clip.category;
    }
}

TEST_F(BakedAudio, EveryLoopJoinsItsStartWithoutASeam) {
    for (const Clip& clip : clips) {
        if (!clip.loops) continue;
        EXPECT_LT(SeamSharpness(clip.sound), 1.5f) << clip.key;
        if (clip.category == "Music")
            EXPECT_GE(clip.sound.Frames() / 2.0 / Waveform::Rate, ShortestMusicLoop) << clip.key;
    }
}

}  // namespace
}  // namespace Inkvale
