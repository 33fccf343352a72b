/*
 * Runs the UI kit end to end: screens and popups under the real manager, fades, the loader, clip
 * events and small helpers such as button scaling and relative sorting. StartKit writes the
 * template documents, registers the manager as a service and keeps it in the fixture. Tests then
 * ask for shows and hides, run frames or seconds, and compare the words their callbacks left in a
 * shared list, which proves both the order and the number of calls. Tests of single components
 * spawn a small object from JSON instead.
 */
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Template.h"
#include "engine/text/UiText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/services/InitializationQueue.h"
#include "foundation/services/Services.h"
#include "support/EngineTest.h"
#include "uikit/RegisterUiKitTypes.h"
#include "uikit/animation/AnimationEventsListener.h"
#include "uikit/animation/ButtonScaleBehaviour.h"
#include "uikit/animation/FactorAnimation.h"
#include "uikit/animation/ScreenAnimations.h"
#include "uikit/items/IScreenStateEvents.h"
#include "uikit/loader/LoaderScreen.h"
#include "uikit/managers/UiBaseItemNotices.h"
#include "uikit/managers/UiManager.h"
#include "uikit/managers/UiPopupManager.h"
#include "uikit/managers/UiScreenManager.h"
#include "uikit/popups/IPopupMessageSettings.h"
#include "uikit/popups/NoInternetPopupBase.h"
#include "uikit/popups/UiPopupMessage.h"
#include "uikit/transitions/AnimatorTransitionView.h"
#include "uikit/transitions/CrossFadeTransitions.h"

namespace Inkvale::UiKit {

namespace {

using testing::ElementsAre;

// Both motions are JSON fragments that end in a comma, so they can stand directly before the next
// key of an item's template.
constexpr auto Animated = R"("Animator": {"controller": "animators/KitItem"},)";
// The fade is shorter than the half second the tests run, so it has ended by the time they check.
constexpr auto CrossFaded = R"("CrossFadeTransitions": {"fadeTime": 0.2},)";

// Also an Object, because callbacks and subscriptions name the fixture as their owner.
class UiKitTest : public EngineTest, public Object {
protected:
    UiKitTest() { RegisterUiKitTypes(); }

    /// The real manager with the screens and popups A, B and C, which all move by `motion`.
    void StartKit(std::string motion, bool poolItems = true) {
        Json manager = Json::Parse(R"({"extends": "templates/uikit/UiManager"})");
        for (const auto& [kind, owner, managerClass] : {std::array{"UiScreen", "Screens", "UiKit.UiScreenManager"},
                                                        std::array{"UiPopup", "Popups", "UiPopupManager"}}) {
            // A reference into the document, so the writes below land in the manager's own
            // overrides.
            Json& fields = manager["set"][owner][managerClass];
            fields["poolItems"] = poolItems;
            for (const char* letter : {"A", "B", "C"}) {
                const std::string type = fmt::format("{}{}", kind, letter);
                // Only the Animated motion adds an Animator to the item, so only then does the
                // animator field point at the item itself.
                AddDocument(
                    "templates/" + type,
                    fmt::format(
                        R"({{"extends": "templates/ui/common/Canvas", {} "{}": {{"itemType": "{}", "canvas": ".", "animator": "{}"}}}})",
                        motion, kind, type, motion == Animated ? "." : ""));
                fields["itemsTemplates"][type] = "@templates/" + type;
            }
        }
        // The item documents are added before this one is loaded, since it refers to them by path.
        // The service can be fetched only once the queue has been applied.
        AddDocument("templates/TestKit", manager.Dump());
        InitializationQueue::Instance()->AddService<UiManager>(AssetRoot("templates/TestKit")).Apply();
        kit = Services::GetService<IUiManager>();
    }

    static SceneObject* AssetRoot(std::string_view path) { return Assets::Require<Template>(path).Root(); }

    // The word is captured by value because the callback may run many frames after this call has
    // returned.
    Callback<> Note(std::string word) {
        return {this, [this, word] { notes.push_back(word); }};
    }

    Ref<IUiManager> kit;
    // Words in the order their callbacks ran.
    std::vector<std::string> notes;
};

// Runs each of its tests once with an Animator and once with a cross-fade, so both kinds of motion
// must keep the same rules.
class UiKitMotionTest : public UiKitTest, public testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(, UiKitMotionTest, testing::Values(Animated, CrossFaded));

TEST_P(UiKitMotionTest, AScreenTakesInputOnlyWhenNoneIsMoving) {
    StartKit(GetParam());
    UiScreenManager& screens = *kit->ScreenManager();
    const Ref<UiScreen> first = screens.Show("UiScreenA");
    // A second screen is refused while the first is up, and the caller gets nothing back.
    EXPECT_FALSE(screens.Show("UiScreenB"));
    EXPECT_FALSE(first->IsInteractable());
    RunSeconds(0.5);
    EXPECT_TRUE(first->IsInteractable());

    // This screen was never shown, so neither callback may run; the lists compared below would
    // contain the word otherwise.
    kit->Hide("UiScreenB", Note("wrong"), Note("wrong"));
    kit->Hide("UiScreenA", Note("hide"), Note("hidden"));
    // Once the first screen has begun to hide, the next one may already be shown. The two then
    // move together, and the new one takes no input until its own show has ended.
    const Ref<UiScreen> second = screens.Show("UiScreenB");
    RunFrames(2);
    EXPECT_THAT(notes, ElementsAre("hide"));
    EXPECT_FALSE(second->IsInteractable());
    RunSeconds(0.5);
    EXPECT_THAT(notes, ElementsAre("hide", "hidden"));
    EXPECT_TRUE(second->IsInteractable());
    EXPECT_FALSE(first->sceneObject->IsActiveSelf());
}

TEST_P(UiKitMotionTest, AScreenShownWhileItHidesStaysUp) {
    StartKit(GetParam());
    UiScreenManager& screens = *kit->ScreenManager();
    const Ref<UiScreen> screen = screens.Show("UiScreenA");
    // Covers a show asked for in the same frame as the hide and one that comes three frames into
    // it.
    for (const int framesIntoHide : {0, 3}) {
        RunFrames(3);
        notes.clear();
        screens.HideCurrent(Note("hide"), Note("hidden"));
        RunFrames(framesIntoHide);
        EXPECT_EQ(screens.Show("UiScreenA"), screen);
        // The interrupted hide is settled inside Show: both its callbacks have run before Show
        // returns, so whoever waits for the hide is not left hanging.
        EXPECT_THAT(notes, ElementsAre("hide", "hidden"));
        RunSeconds(1);
        EXPECT_TRUE(screen->sceneObject->IsActiveInHierarchy() && screen->IsInteractable()) << framesIntoHide;
        EXPECT_EQ(screen->CanvasGroup()->alpha, 1.0f);
        // The count stays at two after a further second, so the interrupted hide does not report
        // its end again.
        EXPECT_EQ(notes.size(), 2u);
    }
}

TEST_P(UiKitMotionTest, AnUnpooledPopupLivesUntilItsHideHasEnded) {
    StartKit(GetParam(), false);
    const Ref<UiPopup> popup = kit->PopupManager()->Show("UiPopupA");
    RunSeconds(0.5);
    kit->Hide("UiPopupA", Note("hide"), Note("hidden"));
    RunSeconds(0.5);
    EXPECT_THAT(notes, ElementsAre("hide", "hidden"));
    // The reference reads as null once the item is destroyed, although the test still holds it.
    EXPECT_FALSE(popup);
}

TEST_F(UiKitTest, PopupsStackByTheNumberThatAreOpen) {
    StartKit("");
    UiPopupManager& popups = *kit->PopupManager();
    const Ref<UiPopup> bottom = popups.Show("UiPopupA");
    // The order grows by 100 for each popup already open: one gives 700, two give 800.
    EXPECT_EQ(popups.Show("UiPopupB")->SortingOrder(), 700);
    EXPECT_EQ(popups.Show("UiPopupC")->SortingOrder(), 800);
    // A popup that is already open and a type that has no template are both answered with nothing,
    // not with an exception.
    EXPECT_FALSE(popups.Show("UiPopupA"));
    EXPECT_FALSE(popups.Show("Unknown"));

    // Taken from the middle of the stack, so the popup on top stays the active one.
    popups.Hide("UiPopupB");
    EXPECT_EQ(popups.ActiveItem()->ItemType().type, "UiPopupC");
    const Ref<UiPopup> again = popups.Show("UiPopupB");
    // Two popups are open again, A and C, so B gets 800, the order C still has. With equal orders
    // B must still be drawn in front, which the next check compares against C at index 1.
    EXPECT_EQ(again->SortingOrder(), 800);
    EXPECT_TRUE(again->GetComponent<Canvas>()->IsInFrontOf(*popups.ActiveItems()[1]->GetComponent<Canvas>()));
    popups.HideCurrent();
    popups.HideCurrent();
    EXPECT_EQ(popups.ActiveItem(), bottom);
}

TEST_F(UiKitTest, ACallbackStoredByACallbackIsNotLost) {
    StartKit(CrossFaded);
    const Ref<UiScreen> screen = kit->ScreenManager()->ItemByType("UiScreenA");
    // Adds to the list while the list is being run, and the new entry must still be called in that
    // pass.
    screen->AddShownCallback([&] { screen->AddShownCallback(Note("same pass")); });
    // The shown callback starts another show from inside the end of the first. Its own callback
    // must survive the clearing up that follows, or "second" would be lost.
    screen->Show(Note("show"), [&] { screen->Show(nullptr, Note("second")); });
    RunSeconds(1);
    EXPECT_THAT(notes, ElementsAre("show", "same pass", "second"));
}

TEST_F(UiKitTest, TheMessagePopupShowsItsTextAndClosesItself) {
    StartKit("");
    PopupMessageSettings settings;
    settings.hideCallback = Note("closed");
    // The settings are passed by address and stay alive until the test ends, after the popup has
    // closed.
    const auto popup = kit->PopupManager()->Show<UiPopupMessage>(UiPopupType::Message, &settings);
    RunSeconds(0.5);
    EXPECT_EQ(popup->transform->Find("Panel/Message")->GetComponent<UiText>()->Text(), "Something went wrong!");
    // The second press arrives when the popup is already closing and must not call the hide
    // callback again.
    for (int press = 0; press < 2; ++press) popup->GetComponentInChildren<Button>()->Click();
    RunSeconds(0.5);
    EXPECT_THAT(notes, ElementsAre("closed"));
    EXPECT_FALSE(kit->PopupManager()->IsAnyItemsShown());
}

TEST_F(UiKitTest, AFadeBlocksTouchesOnlyWhileItRuns) {
    StartKit("");
    const Ref<Image> cover = UiManager::Instance()->GetComponentInChildren<Image>();
    EXPECT_FALSE(cover->raycastTarget);
    kit->FadeIn(Note("first"));
    kit->FadeInOut(Note("in"), Note("out"));
    // No frame has run yet, so the first fade's callback was called during these two calls and was
    // not dropped when the second fade took over.
    EXPECT_THAT(notes, ElementsAre("first"));
    EXPECT_TRUE(cover->raycastTarget && kit->IsFadedIn());
    RunSeconds(1);
    EXPECT_THAT(notes, ElementsAre("first", "in", "out"));
    // All three must be over: blocking touches, the faded-in state and the visible cover.
    EXPECT_FALSE(cover->raycastTarget || kit->IsFadedIn() || cover->color.a > 0.0f);
}

TEST_F(UiKitTest, TheLoaderReportsOnceForEachShowAndComesBackOpaque) {
    const Ref<LoaderScreen> loader = Instantiate("templates/uikit/LoaderScreen")->GetComponent<LoaderScreen>();
    const Ref<Image> back = loader->transform->Find("Back")->GetComponent<Image>();
    loader->OnLoaderHide.Add(this, Note("hidden"));
    // The loop value is also the number of reports expected so far, one for each show.
    for (const std::size_t shows : {1, 2}) {
        loader->Show();
        // In the second round this proves that Show restores the opacity the last hide had faded
        // away.
        EXPECT_TRUE(back->IsActiveAndEnabled() && back->color.a == 1.0f);
        // Hide is asked at the start, three frames into the fade and after its end; together they
        // may give one report.
        loader->Hide();
        RunFrames(3);
        loader->Hide();
        RunSeconds(0.5);
        loader->Hide();
        EXPECT_EQ(notes.size(), shows);
        EXPECT_FALSE(back->IsActiveAndEnabled());
    }
}

TEST_F(UiKitTest, ClipEventsEndAnimationsAndCallListenersOnce) {
    // The clip fires two events at its end: one for the listeners, the other to tell
    // ScreenAnimations that its show is over.
    const Ref<SceneObject> object = Spawn(R"({
        "Animator": {"controller": {"states": {"Idle": {}, "In": {"when": "in", "length": 0.1,
            "events": [["end", "AnimationEvent"], ["end", "Animator_OnShow_Internal"]]}}}},
        "UiKit.AnimationEventsListener": {}, "ScreenAnimations": {"screenAnimator": ".", "showTrigger": "in"}})");
    const Callback<> listener = Note("event");
    // Adding the same callback twice must count as one listener.
    for (int i = 0; i < 2; ++i) object->GetComponent<AnimationEventsListener>()->AddListener(listener);
    const auto animations = object->GetComponent<ScreenAnimations>();
    for (int i = 0; i < 2; ++i) {
        animations->Show(Note("shown"));
        // A show asked for while another is still playing is an error, and the running one must
        // still finish and report.
        EXPECT_THROW(animations->Show(), std::logic_error);
        RunSeconds(0.3);
    }
    // The clip plays twice but "event" appears once: a listener is dropped after the event it
    // heard, while each show brings its own callback.
    EXPECT_THAT(notes, ElementsAre("event", "shown", "shown"));
}

/// Tells the test when an item's start hooks run.
struct StateEvents final : Object, IScreenStateEvents {};

TEST_P(UiKitMotionTest, EachMomentOfAShowAndAHideComesInOrderAndOnce) {
    StartKit(GetParam());
    // Fetches the item without showing it, so that hooks and callbacks are in place before the
    // first show.
    const Ref<UiScreen> screen = kit->ScreenManager()->ItemByType("UiScreenA");
    const auto events = Make<StateEvents>();
    events->OnShow.Add(this, Note("show hook"));
    events->OnHide.Add(this, Note("hide hook"));
    screen->Initialize(nullptr, events.get());
    screen->AddShownCallback(Note("shown list"));
    screen->Show(Note("show"), Note("shown"));
    RunSeconds(1);
    // Compares pointers, which works because the parameter is the very constant passed to Values.
    if (GetParam() == CrossFaded) {
        // A transition that reports its end again changes nothing.
        screen->Transition()->OnUiItemShown.Raise();
    }
    screen->AddHiddenCallback(Note("hidden list"));
    screen->Hide(Note("hide"), Note("hidden"));
    RunSeconds(1);
    // Each half has the same order: the hook, the start callback, the stored list, then the end
    // callback given to the call itself.
    EXPECT_THAT(notes,
                ElementsAre("show hook", "show", "shown list", "shown", "hide hook", "hide", "hidden list", "hidden"));
    EXPECT_FALSE(screen->sceneObject->IsActiveSelf());
}

TEST_F(UiKitTest, WithNothingToPlayAShowAndAHideAreOverBeforeTheyReturn) {
    StartKit("");
    const Ref<UiScreen> screen = kit->ScreenManager()->ItemByType("UiScreenA");
    screen->AddShownCallback(Note("shown list"));
    screen->Show(Note("show"), Note("shown"));
    // No frame is run in this test, so the callbacks can only have been called inside Show and
    // Hide.
    EXPECT_THAT(notes, ElementsAre("show", "shown list", "shown"));
    screen->Hide(Note("hide"), Note("hidden"));
    EXPECT_THAT(notes, ElementsAre("show", "shown list", "shown", "hide", "hidden"));
    EXPECT_FALSE(screen->sceneObject->IsActiveSelf());
}

TEST_F(UiKitTest, AShowAskedTwiceBeforeItsStateRunsTheHooksTwiceAndOnlyTheSecondCallbacks) {
    StartKit(Animated);
    const Ref<UiScreen> screen = kit->ScreenManager()->ItemByType("UiScreenA");
    const auto events = Make<StateEvents>();
    events->OnShow.Add(this, Note("hook"));
    screen->Initialize(nullptr, events.get());
    screen->Show(Note("first"), Note("first shown"));
    // Replaces both callbacks of the first call before they could run, so "first" and "first
    // shown" never appear. The start callback is used up at the first hook, which leaves the
    // second hook with nothing to call.
    screen->Show(Note("second"), Note("second shown"));
    RunSeconds(1);
    EXPECT_THAT(notes, ElementsAre("hook", "second", "hook", "second shown"));
}

TEST_F(UiKitTest, ACrossFadeWithoutACanvasGroupEndsAtOnce) {
    const Ref<SceneObject> object = Spawn(R"({"CrossFadeTransitions": {"fadeTime": 0.5}})");
    const Ref<CrossFadeTransitions> transition = object->GetComponent<CrossFadeTransitions>();
    transition->OnUiItemShown.Add(this, Note("shown"));
    transition->OnUiItemHidden.Add(this, Note("hidden"));
    // There is nothing to fade, so both ends are raised within the calls, whatever the fade time
    // says.
    transition->PlayShowTransition();
    transition->PlayHideTransition();
    EXPECT_THAT(notes, ElementsAre("shown", "hidden"));
}

TEST_F(UiKitTest, HidingWhatIsNotShownCallsBackOnlyForTheScreenManager) {
    StartKit("");
    // The screen manager answers even with no screen up, so a caller that goes on from the
    // callback is not stuck. The three hides that follow must stay silent.
    kit->ScreenManager()->HideCurrent(Note("screen hide"), Note("screen hidden"));
    kit->PopupManager()->HideCurrent(Note("popup"), Note("popup"));
    kit->PopupManager()->Hide("UiPopupA", Note("popup"), Note("popup"));
    kit->Hide("UiScreenA", Note("screen"), Note("screen"));
    EXPECT_THAT(notes, ElementsAre("screen hide", "screen hidden"));
}

TEST_F(UiKitTest, TheManagersTellWhatTheyBeginToShowAndToHide) {
    StartKit("");
    using Screen = UiScreenType::ScreenDefinition;
    using Popup = UiPopupType::PopupDefinition;
    // Screens and popups have separate notice types, so each needs its own pair of subscriptions.
    EventDispatcher::Subscribe<UiBaseItemShowStarted<Screen>>(
        this,
        [this](const UiBaseItemShowStarted<Screen>& notice) { notes.push_back("show " + notice.Definition.type); });
    EventDispatcher::Subscribe<UiBaseItemHideStarted<Screen>>(
        this,
        [this](const UiBaseItemHideStarted<Screen>& notice) { notes.push_back("hide " + notice.Definition.type); });
    EventDispatcher::Subscribe<UiBaseItemShowStarted<Popup>>(this, [this](const UiBaseItemShowStarted<Popup>& notice) {
        notes.push_back("show " + notice.Definition.type);
    });
    EventDispatcher::Subscribe<UiBaseItemHideStarted<Popup>>(this, [this](const UiBaseItemHideStarted<Popup>& notice) {
        notes.push_back("hide " + notice.Definition.type);
    });
    kit->Show("UiScreenA");
    kit->Show("UiPopupB");
    // Refused because screen A is up, so no notice may be sent for it.
    kit->Show("UiScreenB");
    // Replaces the screen in one call and tells of the hide before the show. The popup is left
    // alone.
    kit->ScreenManager()->HideCurrentAndShow("UiScreenC");
    kit->Hide("UiPopupB");
    EXPECT_THAT(notes,
                ElementsAre("show UiScreenA", "show UiPopupB", "hide UiScreenA", "show UiScreenC", "hide UiPopupB"));
    EXPECT_EQ(kit->ScreenManager()->GetActiveScreen()->ItemType().type, "UiScreenC");
}

TEST_F(UiKitTest, AFadeInOutWithoutAnInCallbackStillFadesOut) {
    StartKit("");
    // The missing callback must be skipped without stopping the way to the fade-out.
    kit->FadeInOut(nullptr, Note("out"));
    EXPECT_TRUE(kit->IsFadedIn());
    RunSeconds(1);
    EXPECT_THAT(notes, ElementsAre("out"));
    EXPECT_FALSE(kit->IsFadedIn());
}

TEST_F(UiKitTest, AnAnimatorFadeAskedTwiceCallsOnlyTheSecondCallbackOnce) {
    const Ref<SceneObject> object = Spawn(R"({
        "Animator": {"controller": "animators/KitItem"}, "AnimatorTransitionView": {"animator": "."}})");
    const Ref<AnimatorTransitionView> view = object->GetComponent<AnimatorTransitionView>();
    view->Initialize();
    view->FadeIn(Note("first in"));
    view->FadeIn(Note("second in"));
    // The state changes as soon as a fade is asked for, not when its animation ends; the same
    // holds for FadeOut below.
    EXPECT_TRUE(view->IsFadedIn());
    RunSeconds(1);
    view->FadeOut(Note("out"));
    EXPECT_FALSE(view->IsFadedIn());
    RunSeconds(1);
    // A callback is used up by the fade it came with, so "second in" is not heard again here.
    view->FadeIn(Note("again"));
    RunSeconds(1);
    EXPECT_THAT(notes, ElementsAre("second in", "out", "again"));
}

TEST_F(UiKitTest, TheLoaderComesBackAsItsTemplateMadeItAndStopsAFadeInToFadeOut) {
    // The colour gives Back an alpha of hex 80, 128 of 255 or about 0.5. A loader that restored
    // full opacity instead of the template's value would fail below.
    const Ref<SceneObject> object = Spawn(R"({
        "extends": "templates/uikit/LoaderScreen",
        "LoaderScreen": {"fadeInDuration": 0.5, "hideSpinner": true},
        "set": {"Back": {"Image": {"color": "#9a86c680"}}}})");
    const Ref<LoaderScreen> loader = object->GetComponent<LoaderScreen>();
    const auto image = [&](std::string_view name) { return loader->transform->Find(name)->GetComponent<Image>(); };
    loader->OnLoaderHide.Add(this, Note("hidden"));
    for (int show = 0; show < 2; ++show) {
        loader->Show();
        EXPECT_NEAR(image("Back")->color.a, 0.5f, 0.01f);
        EXPECT_EQ(image("Splash")->color.a, 0.0f);
        // The spinner is hidden by switching its object off, so its own alpha stays at 1.
        EXPECT_FALSE(image("Spinner")->sceneObject->IsActiveSelf());
        EXPECT_EQ(image("Spinner")->color.a, 1.0f);
        // 0.2 of the 0.5 seconds leaves the splash partly faded in, so Hide comes in the middle of
        // the fade.
        RunSeconds(0.2);
        const float halfway = image("Splash")->color.a;
        EXPECT_GT(halfway, 0.0f);
        EXPECT_LT(halfway, 1.0f);
        loader->Hide();
        RunFrames(1);
        // One frame later the splash is already fainter, so the fade-in no longer pulls it up and
        // the fade-out goes on from where it stood.
        EXPECT_LT(image("Splash")->color.a, halfway);
        RunSeconds(0.5);
        EXPECT_FALSE(image("Splash")->sceneObject->IsActiveSelf());
    }
    EXPECT_THAT(notes, ElementsAre("hidden", "hidden"));
}

TEST_F(UiKitTest, TheKitsPopupsCloseThemselvesThroughTheService) {
    StartKit("");
    PopupMessageSettings settings;
    settings.message = "";
    const auto message = kit->PopupManager()->Show<UiPopupMessage>(UiPopupType::Message, &settings);
    EXPECT_EQ(message->transform->Find("Panel/Message")->GetComponent<UiText>()->Text(), "");
    kit->PopupManager()->HideCurrent();

    const auto noInternet = kit->PopupManager()->Show<NoInternetPopupBase>(UiPopupType::NoInternet);
    // Stops the test here, since the lines below dereference the popup.
    ASSERT_TRUE(noInternet);
    RunSeconds(0.5);
    noInternet->GetComponentInChildren<Button>()->Click();
    RunSeconds(0.5);
    EXPECT_FALSE(kit->PopupManager()->IsAnyItemsShown());
    // The message popup cannot be shown without its settings, unlike the one before it.
    EXPECT_THROW(kit->PopupManager()->Show<UiPopupMessage>(UiPopupType::Message), std::invalid_argument);
}

TEST_F(UiKitTest, AListenerAddedDuringAnEventWaitsForTheNext) {
    const Ref<SceneObject> object = Spawn(R"({"UiKit.AnimationEventsListener": {}})");
    const Ref<AnimationEventsListener> listener = object->GetComponent<AnimationEventsListener>();
    // The callback captures itself by reference, which is fine because it runs only after its
    // initialisation and within its lifetime.
    const Callback<> again = {this, [&] {
                                  notes.push_back("heard");
                                  listener->AddListener(again);
                              }};
    listener->AddListener(again);
    listener->AddListener(Note("other"));
    // The callback adds itself again while the event is being delivered. Were it heard in the same
    // event, "heard" would come twice, or without end.
    listener->AnimationEvent();
    EXPECT_THAT(notes, ElementsAre("heard", "other"));
    // Only the callback that added itself again is left; "other" was used up by the first event.
    // After this one it is registered once more, which gives RemoveListener something to remove.
    listener->AnimationEvent();
    listener->RemoveListener(again);
    listener->AnimationEvent();
    EXPECT_THAT(notes, ElementsAre("heard", "other", "heard"));
}

TEST_F(UiKitTest, AButtonLeftWithoutLiftingTheFingerScalesBack) {
    const Ref<SceneObject> object = Spawn(R"({"ButtonScaleBehaviour": {
        "pointerDownScale": [0.8, 0.9], "pointerDownDuration": 0.1, "pointerUpScale": [1, 1], "pointerUpDuration": 0.1}})");
    // The pointer events go in through the handler interfaces, so no input system or camera is
    // needed.
    auto& press = static_cast<IPressHandler&>(*object->GetComponent<ButtonScaleBehaviour>());
    auto& hover = static_cast<IHoverHandler&>(*object->GetComponent<ButtonScaleBehaviour>());
    press.OnPointerDown({});
    RunSeconds(0.5);
    EXPECT_NEAR(object->transform->LocalScale().x, 0.8f, 1e-4f);
    EXPECT_NEAR(object->transform->LocalScale().y, 0.9f, 1e-4f);
    // The scale has only two numbers, and z takes the one for x.
    EXPECT_NEAR(object->transform->LocalScale().z, 0.8f, 1e-4f);
    // No pointer-up is sent, so leaving the button alone must bring the scale back.
    hover.OnPointerExit({});
    RunSeconds(1);
    EXPECT_NEAR(object->transform->LocalScale().x, 1.0f, 1e-4f);
}

TEST_F(UiKitTest, AnAnimationsTimeIsItsDelayAndItsLengthAndACopyKeepsItsOwnLooping) {
    FactorAnimation animation;
    animation.duration = 0.5f;
    animation.delay = 0.25f;
    animation.beginValue = 2;
    animation.endValue = 4;
    EXPECT_EQ(animation.Time(), 0.75f);
    FactorAnimation copy;
    // Set before SetupData, which copies times and values but must leave this flag as it is.
    copy.loop = true;
    copy.SetupData(animation);
    EXPECT_EQ(copy.Time(), 0.75f);
    EXPECT_TRUE(copy.loop);
    EXPECT_EQ(copy.endValue, 4);

    std::vector<float> values;
    // The last argument plays it backwards, from 4 down to 2. One second covers the 0.75 of delay
    // and length.
    animation.Play({this, [&](float value) { values.push_back(value); }}, this, Note("done"), true);
    RunSeconds(1);
    EXPECT_EQ(values.back(), 2.0f);
    EXPECT_GT(values.front(), 3.9f);
    EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(UiKitTest, ChildrenKeepTheirDistanceFromTheSortingOrderOfTheirItem) {
    StartKit("");
    // Covers an inactive child, a nested canvas, an inactive dynamic child and one that has
    // nothing to sort, which must do no harm.
    const Ref<SceneObject> object = Spawn(R"({
        "extends": "templates/ui/common/Canvas", "UiScreen": {"itemType": "Sorted", "canvas": "."},
        "children": [
            {"name": "Hidden", "active": false, "SpriteRenderer": {}, "RelativeSortingOrder": {"order": 3}},
            {"name": "Nested", "Canvas": {"overrideSorting": false}, "RelativeSortingOrder": {"order": 5}},
            {"name": "Dynamic", "active": false, "SpriteRenderer": {}, "RelativeSortingOrder": {"order": 7, "isDynamic": true}},
            {"name": "Plain", "RelativeSortingOrder": {"order": 9}}
        ]})");
    const Ref<UiScreen> screen = object->GetComponent<UiScreen>();
    screen->SetSortingOrder(40);
    screen->Initialize(nullptr, nullptr);
    const auto order = [&](std::string_view child) { return object->transform->Find(child)->GetComponent<Renderer>(); };
    // Each order is the screen's 40 plus the child's own number, given to inactive children too.
    EXPECT_EQ(order("Hidden")->sortingOrder, 43);
    EXPECT_EQ(order("Nested")->sortingOrder, 45);
    EXPECT_FALSE(object->transform->Find("Nested")->GetComponent<Canvas>()->overrideSorting);
    EXPECT_EQ(order("Dynamic")->sortingOrder, 47);

    // A dynamic child takes the new order when it is activated, 100 plus 7. The other keeps the 43
    // it was first given.
    screen->SetSortingOrder(100);
    object->transform->Find("Dynamic")->sceneObject->SetActive(true);
    object->transform->Find("Hidden")->sceneObject->SetActive(true);
    EXPECT_EQ(order("Dynamic")->sortingOrder, 107);
    EXPECT_EQ(order("Hidden")->sortingOrder, 43);
}

TEST_F(UiKitTest, AnUnpooledScreenIsDestroyedWhenItsHideEnds) {
    StartKit(CrossFaded, false);
    const Ref<UiScreen> screen = kit->ScreenManager()->Show("UiScreenA");
    RunSeconds(0.5);
    kit->ScreenManager()->HideCurrent(Note("hide"), Note("hidden"));
    RunFrames(2);
    EXPECT_TRUE(screen);
    // While it hides, the item has already been moved under the root for used items, but it must
    // live until the fade ends.
    EXPECT_EQ(screen->transform->Parent(), kit->ScreenManager()->UsedItemsRoot());
    RunSeconds(0.5);
    EXPECT_THAT(notes, ElementsAre("hide", "hidden"));
    EXPECT_FALSE(screen);
    // The destroyed item must not be remembered as the one for its type, so showing it again gives
    // a working screen.
    EXPECT_NE(kit->ScreenManager()->Show("UiScreenA"), nullptr);
}

}  // namespace

}  // namespace Inkvale::UiKit
