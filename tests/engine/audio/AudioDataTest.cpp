/*
 * Tries AudioData at its two extremes: files it must refuse and a long piece it must read past the
 * end. The refusals use a temporary folder with one file missing and one that holds plain text.
 * The long piece comes from the assets and is read through a Cursor.
 */
#include <fstream>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioData.h"
#include "platform/desktop/TemporaryFolder.h"
#include "support/EngineTest.h"

namespace Inkvale {
namespace {

using AudioDataTest = EngineTest;

TEST_F(AudioDataTest, AFileThatIsNoSoundRaisesWithItsNameAndWhy) {
    const TemporaryFolder folder;
    std::ofstream(folder.Path() / "text.ogg") << "no sound at all";
    const struct {
        std::filesystem::path file;
        std::string_view reason;
    } cases[] = {{folder.Path() / "missing.ogg", "cannot be read"}, {folder.Path() / "text.ogg", "is no Vorbis sound"}};
    for (const auto& [file, reason] : cases) {
        try {
            // A constructor that returns runs on into the failure below, so a case passes only
            // through the catch.
            AudioData{file};
            ADD_FAILURE() << file << " was read";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(file.string())) << file;
            EXPECT_THAT(error.what(), testing::HasSubstr(std::string(reason))) << file;
        }
    }
}

TEST_F(AudioDataTest, MusicPlaysFromItsFileAsOftenAsItLoops) {
    const std::filesystem::path file = Assets::Root() / "music/MusicLoop04.ogg";
    const auto music = std::make_shared<AudioData>(file);
    ASSERT_GT(music->Seconds(), 3) << "kept in memory rather than played from its file";
    // Counts the samples of all channels: 4 s of stereo at 44100 Hz would be 352800. Rounding
    // before the last product keeps it a whole number of frames.
    const size_t samplesInAll = std::lround(music->Seconds() * music->Rate()) * music->Channels();

    AudioData::Cursor cursor(music);
    std::vector<int16_t> samples(samplesInAll + 1000);
    EXPECT_EQ(cursor.Read(samples, true), samples.size());
    const std::vector<int16_t> start(samples.begin(), samples.begin() + 1000);
    EXPECT_TRUE(std::equal(start.begin(), start.end(), samples.begin() + samplesInAll)) << "the second round";
    // Silence would also equal itself in the comparison above, so the start must hold some sound.
    EXPECT_TRUE(std::ranges::any_of(start, [](int16_t sample) { return sample != 0; }));
}

}  // namespace
}  // namespace Inkvale
