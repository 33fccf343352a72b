/*
 * Compares two readers of Ogg Vorbis files, VorbisFormat and VorbisDecoder, by turning the answer
 * of each into a line of text. Equal formats and equal refusals then both show as equal strings,
 * and the decoder sets the standard, so most cases need no expected value of their own. The files
 * are the baked ones first, then copies cut or altered at places found by searching for page
 * marks. The last test takes a sound that the decoder refuses but AudioData accepts, and follows
 * it through playback.
 */
#include <fstream>

#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioData.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/VorbisDecoder.h"
#include "engine/audio/VorbisFormat.h"
#include "engine/base/FileBytes.h"
#include "platform/desktop/TemporaryFolder.h"
#include "support/EngineTest.h"

namespace Inkvale {
namespace {

using VorbisFormatTest = EngineTest;
namespace fs = std::filesystem;

/// What each reader makes of a file: its format, or that it refused it.
std::string FromDecoder(const fs::path& file) {
    // Only a std::runtime_error counts as a refusal. Its message is dropped, so the two readers
    // may refuse a file for different reasons.
    try {
        const VorbisDecoder decoder(file);
        return fmt::format("{} channels, {} Hz, {} frames", decoder.Channels(), decoder.Rate(), decoder.Frames());
    } catch (const std::runtime_error&) {
        return "refused";
    }
}

// The wording has to match FromDecoder to the letter, since the tests compare the two strings.
std::string FromHeaders(const fs::path& file) {
    try {
        const VorbisFormat format = VorbisFormat::Read(file);
        return fmt::format("{} channels, {} Hz, {} frames", format.channels, format.rate, format.frames);
    } catch (const std::runtime_error&) {
        return "refused";
    }
}

TEST_F(VorbisFormatTest, EveryBakedSoundAndPieceOfMusicReadsAsTheDecoderReadsIt) {
    int files = 0;
    for (const std::string_view folder : {"sounds", "music"}) {
        for (const fs::directory_entry& entry : fs::directory_iterator(Assets::Root() / folder)) {
            if (entry.path().extension() != ".ogg") continue;
            EXPECT_EQ(FromHeaders(entry.path()), FromDecoder(entry.path())) << entry.path();
            ++files;
        }
    }
    // If the folders held no sounds, the loop would compare nothing and still pass.
    EXPECT_GT(files, 100);
}

TEST_F(VorbisFormatTest, ACutOrDamagedFileReadsAsTheDecoderReadsIt) {
    const std::string sound = ReadFileBytes(Assets::Root() / "sounds/popup_final_hostage.ogg").value();
    // Every Ogg page begins with the mark OggS, so the last mark found is the start of the last
    // page.
    const std::size_t lastPage = sound.rfind("OggS");
    // The setup header is the last of the three Vorbis headers and opens with the byte 5 and its
    // name. The next page mark after it is where the headers end and the sound begins.
    const std::size_t setupEnd = sound.find("OggS", sound.find("\x05vorbis"));
    ASSERT_LT(setupEnd, lastPage);
    // Changes one bit in a copy, so that the other cases still start from the whole sound.
    const auto flipped = [&](std::size_t at) {
        std::string bytes = sound;
        bytes[at] = static_cast<char>(bytes[at] ^ 0x40);
        return bytes;
    };
    // Long enough for the search for the last page to start within the sound.
    const std::string music = ReadFileBytes(Assets::Root() / "music/MusicLoop04.ogg").value();
    ASSERT_GT(music.size(), 200'000u);
    // The offsets follow the Ogg layout. Byte 4 of a page is its version. The first page has 27
    // fixed bytes and one segment entry, so its packet starts at byte 28 and byte 29 is the v of
    // "vorbis", which the flip turns into a 6. Three bytes from the end lies in the last page's
    // body, which then no longer fits its checksum. The garbage ends in a page mark with no page
    // behind it.
    const struct {
        std::string_view name;
        std::string bytes;
    } cases[] = {
        {"whole", sound},
        {"empty", ""},
        {"the first page cut", sound.substr(0, 40)},
        {"the headers cut", sound.substr(0, setupEnd - 10)},
        {"only the headers", sound.substr(0, setupEnd)},
        {"the last page's header cut", sound.substr(0, lastPage + 20)},
        {"the last page's body cut", sound.substr(0, sound.size() - 5)},
        {"garbage after the end", sound + std::string(3000, 'O') + "OggS"},
        {"a last page that fails its checksum", flipped(sound.size() - 3)},
        {"a long piece cut in half", music.substr(0, music.size() / 2)},
        {"a long piece cut within its last pages", music.substr(0, music.size() - 10'000)},
        {"a first page of the wrong version", flipped(4)},
        {"no identification header", flipped(29)},
        {"text", "OggS but no sound at all"},
    };
    const TemporaryFolder folder;
    for (const auto& [name, bytes] : cases) {
        const fs::path file = folder.Path() / "sound.ogg";
        // The stream is a temporary and closes at the end of this statement, so all bytes are in
        // the file before the readers open it.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        EXPECT_EQ(FromHeaders(file), FromDecoder(file)) << name;
    }
    EXPECT_EQ(FromHeaders(folder.Path() / "missing.ogg"), "refused");
}

TEST_F(VorbisFormatTest, ASoundWhoseSetupIsDamagedLoadsAndPlaysAsSilenceWithAFault) {
    std::string bytes = ReadFileBytes(Assets::Root() / "sounds/button_on.ogg").value();
    // The first codebook's sync pattern follows the setup header's name and the count of codebooks.
    const std::size_t setup = bytes.find("\x05vorbis");
    // One byte of type, six of name and one for the count put the pattern 8 bytes in. The check
    // ensures that the damage hits the codebook and nothing else.
    ASSERT_EQ(bytes.substr(setup + 8, 3), "BCV");
    bytes[setup + 8] = 'X';
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "damaged.ogg";
    std::ofstream(file, std::ios::binary) << bytes;
    // Shows that the damage is enough to stop the decoder, without which the rest would test an
    // ordinary sound.
    EXPECT_EQ(FromDecoder(file), "refused");

    const auto data = std::make_shared<AudioData>(file);
    EXPECT_GT(data->Seconds(), 0);
    ASSERT_TRUE(Audio::OpenDevice(AudioDevice::Kind::Loopback));
    const Ref<AudioSource> source = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
    const std::shared_ptr<AudioClip> clip = Make<AudioClip>(data);
    source->clip = clip.get();
    // Twice, since a sound that failed to decode must not be kept as decoded.
    for (int play = 0; play < 2; ++play) {
        source->Play();
        RunFrames(2);
        // Exactly one fault for each play: a second one, or one left over from the round before,
        // would fail here.
        EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("damaged.ogg"))) << play;
        // Lets the silent sound run out, with half a second to spare, before it is played again.
        RunSeconds(data->Seconds() + 0.5);
    }
}

}  // namespace
}  // namespace Inkvale
