/*
 * Checks the sound manager: how many sounds may play, when they are freed, how fades and mutes
 * behave, and that shared buttons click. The tests start the manager themselves, because one of
 * them has to store the mutes before it comes up. Sounds are followed by the Guid that starting
 * them returns, and an empty Guid means that the sound was refused.
 */
#include "engine/base/Journal.h"
#include "engine/ui/controls/Button.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "foundation/services/Services.h"
#include "presentation/PresentationTest.h"
#include "presentation/sound/SoundCategory.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/SoundService.h"
#include "uikit/sound/UiSoundSettings.h"

namespace Inkvale {

namespace {

class SoundTest : public PresentationTest {
protected:
    static Ref<SoundManager> Start() { return AddManager<SoundManager>("SoundManager"); }
    // The source is dereferenced without a check, so the Guid must belong to a sound that is still
    // playing.
    static bool IsSilenced(Guid guid) {
        return (*SoundManager::Instance()->GetSoundCategory(guid)->Player().Playbacks().GetSource(guid))->mute;
    }
};

TEST_F(SoundTest, AKeyWaitsOutItsDelayAndACategoryHoldsTwentyFive) {
    const auto sounds = Start();
    EXPECT_EQ(sounds->PlaySound("unknown"), Guid());
    EXPECT_EQ(sounds->GetSoundCategory("ShotGun_reload")->Category(), MusicCategory::Ui);

    std::vector<Guid> loops;
    // Each round starts a loop, sees the same key refused at once because of its delay, and lets
    // three frames pass so that the next round is accepted. After 25 rounds the category is full.
    for (int i = 0; i < 25; ++i) {
        loops.push_back(sounds->PlaySound("draw_loop", 1, true));
        EXPECT_TRUE(sounds->IsActive(loops.back()));
        EXPECT_EQ(sounds->PlaySound("draw_loop", 1, true), Guid());
        RunFrames(3);
    }
    // This key has not been played yet, so it is the full category that refuses it. Stopping one
    // loop makes room again.
    EXPECT_EQ(sounds->PlayOneShot("hit_1"), Guid());
    sounds->StopSound(loops[3]);
    EXPECT_TRUE(sounds->IsActive(sounds->PlayOneShot("hit_2")));
}

TEST_F(SoundTest, OnlyFinishedSoundsAreFreedAndATrackReplacesOnlyTracks) {
    const auto sounds = Start();
    const Guid menu = sounds->PlaySound("music_menu", 1, true);
    const Guid sting = sounds->PlayOneShot("win_01");
    // The second track ends the first one, although that one loops, but leaves the win sound
    // alone.
    const Guid level = sounds->PlaySound("MusicLoop01", 1, true);
    const Guid hit = sounds->PlayOneShot("hit_1");
    const Guid paused = sounds->PlaySound("hit_2");
    sounds->PauseSound(paused, true);
    EXPECT_FALSE(sounds->IsActive(menu));

    // Three seconds of silence free neither one-shot; after the mute is lifted, three more are
    // enough for the hit to end. The paused sound is not taken for a finished one.
    SoundManager::MuteAll(true);
    RunSeconds(3);
    EXPECT_TRUE(sounds->IsActive(hit) && sounds->IsActive(sting));
    SoundManager::MuteAll(false);
    RunSeconds(3);
    EXPECT_FALSE(sounds->IsActive(hit));
    EXPECT_TRUE(sounds->IsActive(paused) && sounds->IsActive(level));
}

TEST_F(SoundTest, StoppingAFadingSoundCallsBackOnceAlsoWhenTheCallbackStopsIt) {
    const auto sounds = Start();
    const Guid track = sounds->PlaySound("music_menu", 1, true);
    int calls = 0;
    // The callback stops the very sound that is being stopped. The stop comes 1 second into a fade
    // of 5, and the nested one must not call back again.
    sounds->FadeOutSoundByGuid(track, 5, [&](Guid faded) {
        ++calls;
        sounds->StopSound(faded);
    });
    RunSeconds(1);
    sounds->StopSound(track);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(sounds->IsActive(track));
}

TEST_F(SoundTest, MutesAreReadAtStartAppliedAtOnceAndStoredAtTheEnd) {
    // Has to be stored before Start(), as the manager reads the mutes when it comes up.
    CustomPreferenceStore::SetString("muted_categories", R"({"Ui":true,"Ingame":false,"Music":false})");
    const auto sounds = Start();
    EXPECT_TRUE(IsSilenced(sounds->PlayOneShot("button_on")));

    const Guid track = sounds->PlaySound("music_menu", 1, true);
    sounds->MuteCategory(MusicCategory::Music, true);
    EXPECT_TRUE(IsSilenced(track));
    EXPECT_FALSE(IsSilenced(sounds->PlayOneShot("hit_1")));

    // Destroying the manager writes the mutes back: Music has changed to true, the other two stand
    // as they were read.
    Destroy(sounds->sceneObject);
    EXPECT_EQ(CustomPreferenceStore::GetString("muted_categories"), R"({"Ui":true,"Ingame":false,"Music":true})");
}

TEST_F(SoundTest, SharedButtonsClickUnlessTheyAreSwitchedOff) {
    Start();
    Services::CreateServiceSingleton<ISoundManager, SoundService>();
    const auto button = SpawnUi(R"({"extends": "templates/ui/common/TextButton"})")->GetComponentInChildren<Button>();
    // The first tap switches the button off from inside its own click, so the second tap at the
    // same point must stay silent and the journal holds one entry.
    button->OnClick.Add(button.Get(), [button] { button->SetInteractable(false); });
    Journal::Open();

    for (int tap = 0; tap < 2; ++tap) {
        Tap({270, 480});
        RunSeconds(0.2);
    }
    EXPECT_THAT(Journal::Take(), testing::ElementsAre(testing::Field(&JournalEntry::name, "button_on")));
    // An unknown preset name is reported as a content error and not passed over.
    EXPECT_THROW(UiKit::UiSoundSettings::PlayTapticPreset("Unknown"), ContentError);
}

}  // namespace

}  // namespace Inkvale
