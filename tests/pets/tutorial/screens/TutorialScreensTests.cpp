/*
 * Drives the tutorial screens by text commands and checks when they open, close and count as
 * completed. The finger tests boot or play a level and stroke or touch it; the how-to tests start
 * a mode's tutorial directly and sample its skeleton animation while the clip runs. A how-to is
 * closed with its OkButton before the next mode's is opened. The last test builds a small scene of
 * its own to check which buttons the tutorial overlay leaves pressable.
 */
#include <map>
#include <set>
#include <string>
#include <vector>

#include "drive/LevelWatcher.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/data/Attachment.h"
#include "engine/text/Localize.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "pets/tutorial/screens/UiOverlayTutorialCommonObject.h"
#include "pets/tutorial/screens/UiOverlayTutorialHelper.h"
#include "ui/LayoutChecks.h"
#include "ui/level/LevelScreensTest.h"

namespace Inkvale {
namespace {

class TutorialScreensTest : public LevelScreensTest {
protected:
    /// The modes that aim a straight line, each of which has a how-to of its own.
    static constexpr TutorialType AimingModes[] = {TutorialType::Shotgun, TutorialType::BoltreachSniper,
                                                   TutorialType::Gravitygun, TutorialType::Portalgun};

    /// Opens the how-to of that mode and gives its screen.
    Ref<AnimatorScreen> OpenHowTo(TutorialType type) {
        // The screen is fetched after the wait, once it is open. The caller has to close it again.
        TutorialManager::StartTurorial(type, ScreenType::Tutorial);
        Run("until screen Tutorial");
        return Ui::UiScreenManager::Instance()->LoadedScreen(ScreenType::Tutorial);
    }
};

TEST_F(TutorialScreensTest, TheFirstStrokeRemovesTheFingerAndShootsAndItNeverReturns) {
    Boot();
    Run("level Draw test_screens\nuntil screen TutorialFinger\nsolve");
    EXPECT_FALSE(IsOpen(ScreenType::TutorialFinger));

    // The same level is opened after a second boot, so the finger's completion has to outlast the
    // first game. The second of waiting gives the finger time to appear before its absence is
    // checked.
    Boot();
    Run("level Draw test_screens\nwait 1");
    EXPECT_FALSE(IsOpen(ScreenType::TutorialFinger));
}

TEST_F(TutorialScreensTest, AGameClosedUnderTheFingerShowsItAgainAndTakesTheStroke) {
    Boot();
    Run("until screen TutorialFinger");
    Boot();
    // The first boot arrives at the finger without a press, while this one comes up at the main
    // menu and needs the PlayButton.
    Run("until screen MainMenu\npress PlayButton\nuntil screen TutorialFinger\nsolve");
    EXPECT_FALSE(IsOpen(ScreenType::TutorialFinger));
}

TEST_F(TutorialScreensTest, AFingerThatIsDownFromTheStartDoesNotStallTheLevel) {
    Boot();
    while (LevelWatcher::CurrentState() == LevelState::None || !IsOpen(ScreenType::TutorialFinger)) driver->RunFrame();
    // The loop above ends on the first frame that has both a level state and the finger screen, so
    // the touch falls at the very start. It goes down and up at one point, without a stroke.
    Run("touch down 270 400\nwait 1\ntouch up 270 400");
    EXPECT_EQ(State(), LevelState::Playing);
}

TEST_F(TutorialScreensTest, AFingerScreenWithoutAFingerHidesAndCompletesNothing) {
    Play("test_screens");
    // This tutorial has no finger to show on that screen, which must then close by itself without
    // marking the tutorial as completed.
    TutorialManager::StartTurorial(TutorialType::SelfKill, ScreenType::TutorialFinger);
    Run("wait 1");
    EXPECT_FALSE(IsOpen(ScreenType::TutorialFinger));
    EXPECT_FALSE(TutorialManager::WasTutorialCompleted(TutorialType::SelfKill));
    // The level must still be solvable once the screen has gone.
    Run("solve");
}

TEST_F(TutorialScreensTest, AModesTutorialEndsOnlyOnceItsButtonHasCome) {
    Play("test_screens");
    TutorialManager::StartTurorial(TutorialType::Shotgun, ScreenType::Tutorial);
    Run("until screen Tutorial");
    // The screen is open before its button can be pressed, so a press at once is refused with an
    // error; after two more seconds the same press works.
    EXPECT_THAT(ErrorOf("press OkButton"), testing::HasSubstr("cannot be pressed"));
    Run("wait 2\npress OkButton\nwait 0.5");
    EXPECT_FALSE(IsOpen(ScreenType::Tutorial));
    EXPECT_TRUE(TutorialManager::WasTutorialCompleted(TutorialType::Shotgun));
}

// Each mode's how-to shows the gun of that mode for its whole clip, and no other mode's gun, in its own words.
TEST_F(TutorialScreensTest, EachModesHowToShowsItsOwnGunAndWords) {
    Play("test_screens");
    // Maps the path of each gun's picture to the mode that first showed it.
    std::map<std::string, TutorialType> owners;
    for (const TutorialType type : AimingModes) {
        SCOPED_TRACE(fmt::format("{}", type));
        const Ref<AnimatorScreen> screen = OpenHowTo(type);
        SkeletonGraphic& demonstration = *screen->GetComponentInChildren<SkeletonGraphic>();
        std::set<std::string> guns;
        // Thirty samples 0.1 apart cover 3 seconds of the clip. The set merges equal pictures, so
        // a size of one means that a gun was seen and that it never changed between samples.
        for (int tenth = 0; tenth < 30; ++tenth) {
            const Attachment* gun = demonstration.GetSkeleton()->FindSlot("gun")->GetAttachment();
            if (gun && gun->art) guns.insert(gun->art->Path());
            Run("wait 0.1");
        }
        ASSERT_EQ(guns.size(), 1u) << "one gun throughout";
        // On a duplicate, emplace keeps the earlier entry and returns it, so the message can name
        // the mode that already has this gun. The assertion above guarantees that there is a first
        // element.
        const auto [owner, isNew] = owners.emplace(*guns.begin(), type);
        EXPECT_TRUE(isNew) << *guns.begin() << " is the gun of " << fmt::format("{}", owner->second) << " too";
        std::vector<std::string> captions;
        for (const Localize* words : screen->GetComponentsInChildren<Localize>()) {
            // Labels with other terms are passed over, so they do not disturb the count of
            // captions.
            if (words->Term().starts_with("loc_tutorial_")) captions.push_back(words->Term());
        }
        EXPECT_EQ(captions.size(), 1u) << "only its own words show";
        Run("wait 1\npress OkButton\nwait 0.5");
    }
}

// Through the whole of each mode's clip, whatever the how-to draws on its little stage stays on it: the enemy as it
// falls, the crate as it flies, the portals and the finger.
TEST_F(TutorialScreensTest, EachModesHowToKeepsItsFiguresOnItsStage) {
    Play("test_screens");
    for (const TutorialType type : AimingModes) {
        SCOPED_TRACE(fmt::format("{}", type));
        const Ref<AnimatorScreen> screen = OpenHowTo(type);
        SkeletonGraphic& demonstration = *screen->GetComponentInChildren<SkeletonGraphic>();
        Skeleton& pose = *demonstration.GetSkeleton();
        // Collects each distinct stray figure over the whole clip, so that a failure lists them
        // all and not just the first.
        std::set<std::string> outside;
        // 64 steps of 0.05 cover 3.2 seconds.
        for (int step = 0; step < 64; ++step) {
            // The stage is measured anew at each step, in the same pose as the parts compared with
            // it. It must have a width, or there would be no area to stay within.
            const Rect stage = Layout::DrawnBounds(demonstration, *pose.FindSlot("stage"));
            ASSERT_GT(stage.width, 0.0f);
            for (const Slot& slot : pose.Slots()) {
                const Rect part = Layout::DrawnBounds(demonstration, slot);
                // A slot without width draws nothing at this moment and cannot be outside.
                if (slot.Name() != "stage" && part.width > 0 && !Layout::Inside(part, stage))
                    outside.insert(
                        fmt::format("{} {} of {}", slot.Name(), Layout::Describe(part), Layout::Describe(stage)));
            }
            Run("wait 0.05");
        }
        EXPECT_THAT(outside, testing::IsEmpty());
        // The 3.2 seconds of sampling have already given the button time to come.
        Run("press OkButton\nwait 0.5");
    }
}

TEST_F(GameTest, TheTutorialOverlayLetsOnlyLiftedElementsBePressed) {
    BootScene(R"({ "children": [
        { "name": "Events", "EventSystem": {} },
        { "name": "Ui", "extends": "templates/ui/common/Canvas", "children": [
            { "name": "Lifted", "extends": "templates/ui/common/Button", "rect": { "position": [0, 60] }, "with": { "size": 100 } },
            { "name": "Other", "extends": "templates/ui/common/Button", "rect": { "position": [0, -60] }, "with": { "size": 100 } },
            { "extends": "templates/ui/common/Dim", "active": false }
        ] }
    ] })");
    const Ref<SceneObject> ui = Scene::Get().Find<Canvas>()->sceneObject;
    FactorAnimation fade;
    fade.duration = 0.2f;
    fade.endValue = 0.8f;
    const auto overlay = Make<UiOverlayTutorialHelper>(ui->transform->Find("Dim")->GetComponent<Image>(), fade, true);
    const UiOverlayTutorialCommonObject lifted(ui->transform->Find("Lifted")->sceneObject);
    overlay->SetupOverlayedObjects({&lifted});
    // Waits 0.5 before counting, longer than the fade of 0.2, so the count is taken after a fade
    // has ended.
    const auto pressable = [this] { return Run("wait 0.5\nstate").At("buttons").AsArray().size(); };

    overlay->PlayTutorial();
    EXPECT_EQ(pressable(), 1u);
    Run("press Lifted");
    // With input off even the lifted button is blocked, and the count goes from 1 to 0.
    overlay->SetInputEnabled(false);
    EXPECT_EQ(pressable(), 0u);

    // The callbacks hold the counter by shared pointer, so copies of them count into the same
    // number.
    const auto stops = std::make_shared<int>(0);
    overlay->StopTutorial([stops] { ++*stops; });
    EXPECT_EQ(pressable(), 2u);
    EXPECT_EQ(*stops, 1);

    overlay->PlayTutorial();
    overlay->StopTutorial([stops] { ++*stops; });
    // Comes right after the stop, before any frame can run the fade. The second callback is then
    // dropped, so the counter stays at 1, yet both buttons are pressable again.
    overlay->Deinitialize();
    EXPECT_EQ(pressable(), 2u);
    EXPECT_EQ(*stops, 1);
}

}  // namespace
}  // namespace Inkvale
