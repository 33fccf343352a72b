/*
 * Lets an announcer fly between two points of the main menu and counts what it raises on the way.
 * SetUp places the points and hooks two counters to the announcer before any test shows it. The
 * tests then cover a full flight, an effect that cannot be pulled to the target, and a missing end
 * point.
 */
#include "engine/base/Json.h"
#include "engine/particles/ParticleAttractor.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/effects/EffectHandler.h"
#include "ui/MenuFixture.h"
#include "ui/menu/announcer/UiProposeAnnouncer.h"
#include "ui/menu/main/UiMainMenuScreen.h"

namespace Inkvale {

namespace {

/// An announcer on the menu, between two points of it.
class ProposeAnnouncer : public MenuFixture {
protected:
    void SetUp() override {
        BootMenu();
        Transform* menu = Screens().LoadedScreen<UiMainMenuScreen>(ScreenType::MainMenu)->transform;
        announcer =
            Instantiate("templates/ui/menu/announcer/ProposeAnnouncer", menu)->GetComponent<UiProposeAnnouncer>();
        // The two end points are further copies of the same template, used just for their
        // transforms; they are not shown as announcers.
        start = Instantiate("templates/ui/menu/announcer/ProposeAnnouncer", menu)->transform;
        finish = Instantiate("templates/ui/menu/announcer/ProposeAnnouncer", menu)->transform;
        start->SetPosition(Vector3(-300, -200, 0));
        finish->SetPosition(Vector3(250, 400, 0));
        announcer->OnShouldShowProgressBar.Add(announcer.Get(), [this] { ++progressBars; });
        announcer->OnAnimationFinished.Add(announcer.Get(), [this] { ++finishes; });
    }

    Ref<UiProposeAnnouncer> announcer;
    Ref<Transform> start;
    Ref<Transform> finish;
    int progressBars = 0;
    int finishes = 0;
};

TEST_F(ProposeAnnouncer, FliesFromItsRootIntoItsTargetAndRaisesEachStepOnce) {
    EXPECT_FALSE(announcer->IsShown());
    announcer->SetupFxKey("FxGUIMenuKeysFly");
    announcer->Show(start, finish, "+12");
    EXPECT_TRUE(announcer->IsShown());
    EXPECT_EQ(announcer->transform->Position(), start->Position());

    Events();
    Run("wait 0.55");
    // The trail's particles are pulled to where the points are going.
    const auto attractors = announcer->GetComponentsInChildren<ParticleAttractor>();
    ASSERT_EQ(attractors.size(), 1u);
    // Midway through the flight the attractor must already sit at the target, so that particles
    // are drawn ahead to it. The announcer itself is checked there only after the longer wait.
    EXPECT_LT(glm::distance(attractors[0]->transform->Position(), finish->Position()), 0.01f);
    EXPECT_EQ(CountEvents({"\"sound\"", "skull_collect"}), 1);

    Run("wait 1.5");
    EXPECT_LT(glm::distance(announcer->transform->Position(), finish->Position()), 0.01f);
    EXPECT_FALSE(announcer->IsShown());
    EXPECT_EQ(std::pair(progressBars, finishes), std::pair(1, 1));
}

TEST_F(ProposeAnnouncer, HidesWithALogWhenItsEffectCannotBePulledIn) {
    // This effect brings no attractor, so the announcer has to log that and hide itself instead of
    // staying on the screen.
    announcer->SetupFxKey("FxGUIMenuCupShine");
    announcer->Show(start, finish, "+3");
    Events();
    Run("wait 0.4");
    EXPECT_EQ(CountEvents({"has no ParticleAttractor", "FxGUIMenuCupShine"}), 1);
    EXPECT_FALSE(announcer->IsShown());
}

TEST_F(ProposeAnnouncer, ShowsNothingWithoutARootOrATarget) {
    Events();
    // One call lacks the root and the other the target. Each must log once, which makes the two
    // events counted below.
    announcer->Show(nullptr, finish, "+1");
    announcer->Show(start, nullptr, "+1");
    EXPECT_EQ(CountEvents({"target or _root</b> is NULL!"}), 2);
    // About as long as the whole flight in the first test, so a step raised late would still be
    // counted.
    Run("wait 2");
    EXPECT_FALSE(announcer->IsShown());
    EXPECT_EQ(std::pair(progressBars, finishes), std::pair(0, 0));
}

}  // namespace

}  // namespace Inkvale
