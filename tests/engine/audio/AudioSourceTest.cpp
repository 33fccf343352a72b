/*
 * Plays one short click through an AudioSource and judges it by the samples a loopback device
 * renders and by how long IsPlaying holds. Listen runs a frame and then renders that frame's share
 * of sound, so simulated time and audio advance together. Peak and SecondsUntilOver are built on
 * it. A test that wants to hear something has to call OpenLoopback first, because without a device
 * the frames run but no samples come back.
 */
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioData.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Time.h"
#include "engine/scene/AppLifecycle.h"
#include "support/EngineTest.h"

namespace Inkvale {
namespace {

// Frames in a simulated second. One frame lasts 0.01 s, which is also the finest step
// SecondsUntilOver can measure.
constexpr int Fps = 100;

class AudioSourceTest : public EngineTest {
protected:
    AudioSourceTest() { source->clip = click; }

    /// Runs frames and returns what the loopback device, if any, played in them.
    std::vector<float> Listen(double seconds) {
        std::vector<float> heard;
        for (int frame = 0; frame < std::lround(seconds * Fps); ++frame) {
            RunFrames(1, 1.0 / Fps);
            if (device) std::ranges::copy(device->Render(AudioDevice::LoopbackRate / Fps), std::back_inserter(heard));
        }
        return heard;
    }

    // Gives 0 when no device is open, so a check for silence means something only after
    // OpenLoopback.
    float Peak(double seconds) {
        float peak = 0;
        for (const float sample : Listen(seconds)) peak = std::max(peak, std::abs(sample));
        return peak;
    }

    // Gives up after 1000 frames, so a sound that never ends counts as 10 s instead of hanging the
    // test.
    double SecondsUntilOver() {
        int frames = 0;
        for (; source->IsPlaying() && frames < 1000; ++frames) Listen(1.0 / Fps);
        return static_cast<double>(frames) / Fps;
    }

    // The single = is meant: it stores the device that Listen renders from, and the assertion
    // fails if there is none.
    void OpenLoopback() { ASSERT_TRUE(device = Audio::OpenDevice(AudioDevice::Kind::Loopback)); }

    Ref<AudioClip> click = Assets::Load<AudioClip>("sounds/button_on");
    Ref<AudioSource> source = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
    AudioDevice* device = nullptr;
};

TEST_F(AudioSourceTest, LastsItsLengthOverItsPitchWithOrWithoutADeviceAtAnyTimeScale) {
    source->pitch = 0.25f;
    source->Play();
    const double silent = SecondsUntilOver();
    // At a quarter of the pitch the click lasts four times as long. The end is noticed only on
    // whole frames, hence a tolerance of two and a half of them, 0.025 s.
    EXPECT_NEAR(silent, click->Length() * 4, 2.5 / Fps);

    OpenLoopback();
    // With the scale at 0 scaled time stands still, so an end that waited for it would not come.
    Time::SetScale(0);
    source->Play();
    EXPECT_EQ(SecondsUntilOver(), silent);
}

TEST_F(AudioSourceTest, IsHeardAtTheProductOfItsVolumes) {
    OpenLoopback();
    source->Play();
    const float full = Peak(0.6);
    EXPECT_GT(full, 0.1f);

    const auto group = Make<AudioMixerGroup>();
    group->volume = source->volume = 0.5f;
    source->output = group;
    // Group, source and one-shot volume are 0.5 each, and their product is the eighth expected
    // below.
    source->PlayOneShot(click, 0.5f);
    EXPECT_NEAR(Peak(0.6), full / 8, full / 100);

    source->mute = true;
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_LT(Peak(0.6), 1e-3f);
}

TEST_F(AudioSourceTest, ALoopRepeatsWithoutAGapUntilItsSourceIsDisabled) {
    OpenLoopback();
    source->loop = true;
    source->Play();
    const std::vector<float> heard = Listen(4);
    const size_t period = std::lround(click->Data()->Seconds() * AudioDevice::LoopbackRate);
    // Compares the third round with the second and so on, leaving out the first. A gap between
    // rounds would make the true period longer than this one, and the samples would no longer
    // match.
    for (size_t i = 2 * period; i < heard.size(); ++i) ASSERT_NEAR(heard[i], heard[i - period], 2e-3f) << i;
    EXPECT_GT(Peak(0.5), 0.1f);

    source->SetEnabled(false);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    // Lets a short stretch pass unmeasured, so that the silence is judged only after the sound has
    // had time to stop.
    Listen(0.05);
    EXPECT_LT(Peak(0.5), 1e-3f);
}

TEST_F(AudioSourceTest, EveryKindOfPauseHoldsTheSoundForLater) {
    OpenLoopback();
    // Each way to pause is paired with what IsPlaying must say meanwhile: false for the source's
    // own pause, true for the two that reach beyond it.
    const std::pair<std::function<void(bool)>, bool> pauses[] = {
        {[&](bool isOn) { isOn ? source->Pause() : source->UnPause(); }, false},
        {Audio::SetPaused, true},
        {AppLifecycle::SetPaused, true},
    };
    for (const auto& [pause, countsAsPlaying] : pauses) {
        source->Play();
        pause(true);
        // The pause outlasts the click, which ends within the 0.6 s below. Had it run on unheard,
        // nothing would be left to hear afterwards.
        EXPECT_LT(Peak(1), 1e-3f);
        EXPECT_EQ(source->IsPlaying(), countsAsPlaying);
        pause(false);
        EXPECT_GT(Peak(0.6), 0.1f);
        EXPECT_FALSE(source->IsPlaying());
    }
}

TEST_F(AudioSourceTest, SaysOnceThatThereIsNoDeviceAndPlaysOn) {
    // OpenAL reads its settings once, so this needs a process in which it has not run yet.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Runs in the child process of the death test, which reports back through its exit code. That
    // is 0 only if no device opened, the click still lasted beyond its length and exactly one line
    // was logged.
    const auto playsWithoutDevice = [&] {
        // Has to come before OpenDevice, and names a driver that does not exist so that no device
        // can be found.
        setenv("ALSOFT_DRIVERS", "none-such", 1);
        const bool hasNone = Audio::OpenDevice() == nullptr;
        source->Play();
        const bool plays = SecondsUntilOver() > click->Length();
        std::exit(hasNone && plays && logLines.size() == 1 ? 0 : 1);
    };
    EXPECT_EXIT(playsWithoutDevice(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace Inkvale
