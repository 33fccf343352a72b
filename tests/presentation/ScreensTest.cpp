/*
 * Drives the screen manager with three bare screens and checks callback order, input locking,
 * canvas numbering, popups and transitions. The fixture registers the screens, spawns a content
 * storage that maps their names to templates, and then starts the UI camera and the manager.
 * Callbacks append words to a shared list of notes, whose order the tests compare after letting
 * time run. Several tests also look at whether the event system is enabled, which shows that no
 * transition has left the input locked.
 */
#include "core/content/Content.h"
#include "engine/base/Time.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/text/UiText.h"
#include "engine/ui/Canvas.h"
#include "presentation/PresentationTest.h"
#include "presentation/screens/OkayScreen.h"
#include "presentation/screens/UiScreenManager.h"
#include "presentation/transition/IAction.h"
#include "presentation/views/UiCamera.h"

namespace Inkvale {

namespace {

// The screen type is a template parameter so that each type gets a C++ class of its own, which the
// type registry can hold under its own name.
template <ScreenType Kind>
class BareScreen final : public AnimatorScreen {
    ScreenType GetScreenType() const override { return Kind; }
    void InitializeButtons() override {}
    void DeinitializeButtons() override {}
};

class ScreensTest : public PresentationTest {
protected:
    // The screens' classes and documents come before the storage that refers to them, and the
    // content is initialised before the manager that loads screens through it.
    ScreensTest() {
        AddBareScreen<ScreenType::MainMenu>();
        AddBareScreen<ScreenType::Settings>();
        AddBareScreen<ScreenType::Result>();
        AddDocument("test/Storage", R"({"class": "ContentStorage",
            "templates": {"TransitionView": "templates/ui/TransitionView"},
            "guiScreens": {"MainMenu": "templates/test/MainMenu", "Settings": "templates/test/Settings", "Result": "templates/test/Result",
                           "OkayScreen": "templates/ui/OkayScreen"}})");
        Spawn(R"({"Content": {"contentStorage": "test/Storage"}})")->GetComponent<Content>()->Initialize();
        AddManager<UiCamera>("UiCamera");
        screens = AddManager<Ui::UiScreenManager>("UiScreenManager");
    }

    // For Settings this registers the class as "BareSettings" and adds "templates/test/Settings",
    // whose document names that class. The child's canvas of order 3 is there for the test of the
    // numbering.
    template <ScreenType Kind>
    static void AddBareScreen() {
        const std::string name = EnumName(Kind);
        TypeRegistry::Add<BareScreen<Kind>>("Bare" + name);
        AddDocument("templates/test/" + name, R"({"extends": "templates/ui/common/Screen", "Bare)" + name + R"(": {},
            "children": [{"name": "Lifted", "rect": {}, "Canvas": {"sortingOrder": 3}}]})");
    }

    // Captures the word by value, because the callback runs long after this call has returned.
    ViewCallback Note(std::string what) {
        return [this, what] { notes.push_back(what); };
    }

    Ref<Ui::UiScreenManager> screens;
    std::vector<std::string> notes;
};

TEST_F(ScreensTest, CallbacksRunOnceInOrderAndInputIsOffMeanwhileEvenWhenPaused) {
    // With the game's time standing still, the show and hide below can finish only if they run on
    // unscaled time.
    Time::SetScale(0);
    // Serves both the show and the hide below: one of the two runs while Result still counts as
    // active, the other after it has gone, hence "open" and then "closed".
    const auto noteWhetherOpen = [this] {
        notes.push_back(screens->IsScreenActive(ScreenType::Result) ? "open" : "closed");
    };
    screens->ShowScreen(ScreenType::Result, Note("shown"), noteWhetherOpen, Note("showing"), Note("hiding"));
    // Even the callback for the beginning of the show waits: nothing runs inside the ShowScreen
    // call itself, though input is off from there on.
    EXPECT_THAT(notes, testing::IsEmpty());
    EXPECT_FALSE(events->IsEnabled());
    RunSeconds(0.5);
    EXPECT_TRUE(events->IsEnabled());

    screens->HideScreen(ScreenType::Result, noteWhetherOpen);
    EXPECT_FALSE(events->IsEnabled());
    // A screen that is still hiding cannot be shown again.
    EXPECT_FALSE(screens->ShowScreen(ScreenType::Result));
    RunSeconds(0.5);
    EXPECT_TRUE(events->IsEnabled());
    EXPECT_THAT(notes, testing::ElementsAre("showing", "shown", "hiding", "open", "closed"));
}

TEST_F(ScreensTest, ScreensAreRenumberedWithTheirNestedCanvases) {
    // The first canvas is the screen's own and the second its child "Lifted".
    const auto orders = [this](ScreenType type) {
        const auto canvases = screens->LoadedScreen(type)->GetComponentsInChildren<Canvas>();
        return std::pair(canvases[0]->sortingOrder, canvases[1]->sortingOrder);
    };
    for (const ScreenType type : {ScreenType::MainMenu, ScreenType::Settings, ScreenType::Result})
        screens->ShowScreen(type);
    // A screen's order is ten times its place, and a nested canvas keeps its offset: third place
    // gives 30 and 30 + 3 = 33. Once Settings is gone, Result is second with 20 and 23.
    EXPECT_EQ(orders(ScreenType::Result), std::pair(30, 33));
    screens->HideScreenImmediately(ScreenType::Settings);
    EXPECT_EQ(orders(ScreenType::Result), std::pair(20, 23));
    // MainMenu was first of the two; forcing it to show moves it to the top, so it now takes
    // second place.
    screens->ForceShowScreen(ScreenType::MainMenu);
    EXPECT_EQ(orders(ScreenType::MainMenu), std::pair(20, 23));
    // The storage has no template for this type, so the show is refused.
    EXPECT_FALSE(screens->ShowScreen(ScreenType::BirdHunt));
}

TEST_F(ScreensTest, HideAllSurvivesCallbacksThatCloseAndOpenScreens) {
    screens->ShowScreen(ScreenType::Settings, Note("shown"), Note("settings hidden"));
    // Changes the set of screens while HideAll is at work on it: Settings goes early and MainMenu
    // opens. Settings must still report its hide just once, and the newcomer must stay.
    screens->ShowScreen(ScreenType::Result, nullptr, [this] {
        screens->HideScreenImmediately(ScreenType::Settings);
        screens->ShowScreen(ScreenType::MainMenu);
    });
    screens->HideAll(true);
    RunSeconds(0.5);
    // "shown" is missing because Settings was hidden before its show had finished.
    EXPECT_THAT(notes, testing::ElementsAre("settings hidden"));
    ASSERT_EQ(screens->ActiveScreens().size(), 1);
    EXPECT_TRUE(screens->LoadedScreen(ScreenType::MainMenu)->IsShown());
    EXPECT_TRUE(events->IsEnabled());
}

TEST_F(ScreensTest, PopupsShowTheirTextsAndLeaveNothingBehind) {
    std::size_t objects = 0;
    for (const char* button : {"OkButton", "CloseButton", "OkButton"}) {
        const auto popup = screens->ShowPopup(OkPopupType::NotEnoughGems);
        RunSeconds(0.5);
        EXPECT_EQ(popup->transform->Find("Panel/Message")->GetComponent<UiText>()->Text(),
                  "You don't have enough gems.");
        ASSERT_TRUE(Press(button));
        RunSeconds(0.5);
        // The reference turns empty because a closed popup is destroyed, not kept for the next
        // time.
        EXPECT_FALSE(popup);
        // The baseline is taken after the first popup has closed, so whatever the first use leaves
        // loaded is not held against the later rounds.
        if (objects == 0) objects = Scene::Get().ObjectCount();
        EXPECT_EQ(Scene::Get().ObjectCount(), objects);
    }
}

TEST_F(ScreensTest, ThePopupsBodyBreaksAtAWrittenNewlineAndItsHeaderDoesNot) {
    const auto popup = screens->ShowPopup(OkPopupType::NotEnoughGems).As<OkayScreen>();
    RunSeconds(0.5);
    // In a raw string \n is two characters, a backslash and an n. The body turns each such pair
    // into a line break and keeps the lone backslash at the end; the header shows the pair as
    // written.
    popup->ChangeText(R"(one\ntwo\n\nthree\)");
    popup->ChangeHeader(R"(head\ner)");
    EXPECT_EQ(popup->transform->Find("Panel/Message")->GetComponent<UiText>()->Text(), "one\ntwo\n\nthree\\");
    EXPECT_EQ(popup->transform->Find("Panel/Ribbon/Label")->GetComponent<UiText>()->Text(), R"(head\ner)");
}

TEST_F(ScreensTest, AnInterruptedTransitionStillMakesItsSwap) {
    IAction& cover = *UiCamera::Instance()->ScaleIn;
    cover.Run([this] { notes.push_back("first swap"); });
    RunSeconds(0.1);
    // Interrupts the first cover after a tenth of a second. Its callback must still run, and
    // before the second one's, or the change it was meant to hide would be lost.
    cover.Run([this] {
        notes.push_back("second swap");
        UiCamera::Instance()->ScaleOut->Run([this] { notes.push_back("uncovered"); });
    });
    RunSeconds(1);
    EXPECT_THAT(notes, testing::ElementsAre("first swap", "second swap", "uncovered"));
    EXPECT_TRUE(events->IsEnabled());
}

TEST_F(ScreensTest, AHideBeginCallbackThatHidesAllAtOnceAgainEndsEachHideOnce) {
    screens->ShowScreen(ScreenType::Settings, nullptr, Note("settings hidden"));
    // The callback for the beginning of the hide calls HideAll again from within the outer
    // HideAll, so two calls compete to end the same screens.
    const Ref<AnimatorScreen> result = screens->ShowScreen(ScreenType::Result, nullptr, Note("result hidden"), nullptr,
                                                           [this] { screens->HideAll(true); });
    // Serves only as the key under which the two listeners are added.
    const Object owner;
    result->OnHideEnd.Add(&owner, [this] { notes.push_back("result's hide ended"); });
    AnimatorView::OnHided.Add(&owner, [this] { notes.push_back("a view hidden"); });

    screens->HideAll(true);
    // Result reports its own event, its callback and then the shared event. Settings has no
    // listener on its own event and so adds two notes, which makes five in all.
    EXPECT_THAT(notes, testing::ElementsAre("result's hide ended", "result hidden", "a view hidden", "settings hidden",
                                            "a view hidden"));
    EXPECT_TRUE(screens->ActiveScreens().empty());
    RunSeconds(0.5);
    EXPECT_TRUE(events->IsEnabled());
    // OnHided is static and outlives the test, while its listener captures the test object; left
    // in place, it would be called with a dangling pointer.
    AnimatorView::OnHided.RemoveAll(&owner);
}

TEST_F(ScreensTest, ACallbackStoredWhileTheLastOneRunsIsKeptForTheNextShowOrHide) {
    const Ref<AnimatorView> view = Instantiate("templates/ui/TransitionView")->GetComponent<AnimatorView>();
    view->Initialize({});
    // Each callback stores the one for the next round.
    std::function<void(int)> chainHidden = [&](int round) {
        // Stores its successor while it is itself running. A view that cleared its callback after
        // the call, and not before, would wipe out the new one and the second round would stay
        // silent.
        view->AddOnHiddenCallback([&, round] {
            notes.push_back(fmt::format("hidden {}", round));
            chainHidden(round + 1);
        });
    };
    std::function<void(int)> chainShowing = [&](int round) {
        view->AddShowBeginCallback([&, round] {
            notes.push_back(fmt::format("showing {}", round));
            chainShowing(round + 1);
        });
    };
    chainHidden(1);
    chainShowing(1);
    for (int round = 1; round <= 2; ++round) {
        view->Show();
        RunSeconds(0.5);
        view->Hide();
        RunSeconds(0.5);
    }
    EXPECT_THAT(notes, testing::ElementsAre("showing 1", "hidden 1", "showing 2", "hidden 2"));
    EXPECT_TRUE(events->IsEnabled());
}

}  // namespace

}  // namespace Inkvale
