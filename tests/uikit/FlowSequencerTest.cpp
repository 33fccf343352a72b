/*
 * Drives a FlowSequencer through its choice of transitions, its stack of visited states and its
 * reaction to closing screens, with fakes in place of ads and fades. A typical test creates states
 * through the fixture, links them, names an entry state and calls Run before it exits, executes or
 * rolls back. The outcome is read from the current alias, from the notes that the states write
 * into one shared list in call order, and from the log. FakeAds decides whether a placement offers
 * anything, and HeldFades stops a transition halfway so that the moment in between can be
 * examined.
 */
#include "foundation/contracts/IAdvertisingManager.h"
#include "foundation/services/Services.h"
#include "support/EngineTest.h"
#include "uikit/flow/FerroWindAbTestData.h"
#include "uikit/flow/FlowSequencer.h"
#include "uikit/flow/ScreenStateEvents.h"
#include "uikit/items/IAdvertisedScreenSettings.h"
#include "uikit/managers/IUiManager.h"

namespace Inkvale::UiKit {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Answers placements from the reference flow's presets at a level of the test's choosing, and shows interstitials
/// only when asked to.
class FakeAds final : public Object, public IAdvertisingManager {
public:
    void TryShowAdByModule(AdModule module, const std::string& placement, AdCallback callback) override {
        shown.push_back(placement);
        // The answer comes within the call, so a flow that waits for the ad goes on before the
        // caller gets control back.
        callback(AdActionResultType::Success);
    }
    void TryHideAdByModule(AdModule, AdCallback) override {}
    bool IsAdModuleByPlacementAvailable(AdModule module, const std::string& placement) override {
        // With the flag at its default of false, no ad is available and tests that are not about
        // interstitials see none.
        return interstitialsReady && module == AdModule::Interstitial;
    }
    // Looks the name up in the shared presets and answers for the current level, so changing level
    // between runs changes what a placement offers. An unknown name throws instead of passing for
    // a placement that offers nothing.
    RewardedVideoPlacementSettings GetPlacementSettings(const std::string& placement) const override {
        for (const RvPlacementAbTestData& preset : FerroWindFlowAbTestPlacementsPreset::All()) {
            if (preset.placementName == placement) return preset.rvSettings.ForLevel(level);
        }
        throw std::invalid_argument("Placement " + placement + " is not valid");
    }
    void LockAd(AdModule, std::string) override {}
    void UnlockAd(AdModule, const std::string&) override {}
    bool IsFullScreenAdShowing() const override { return false; }
    void CreateInactivityTimer(std::function<bool()>) override {}

    int level = 1;
    bool interstitialsReady = false;
    std::vector<std::string> shown;
};

/// Holds each fade-in until the test lets it end, and counts the fade-outs.
class HeldFades final : public Object, public IUiManager {
public:
    IAdvertisingManager* AdvertisingManager() const override { return nullptr; }
    UiScreenManager* ScreenManager() const override { return nullptr; }
    UiPopupManager* PopupManager() const override { return nullptr; }
    Camera* UiCamera() const override { return nullptr; }
    void Show(std::string_view, const IScreenSettings*, IScreenStateEvents*) override {}
    void Hide(std::string_view, Callback<>, Callback<>) override {}
    void FadeIn(Callback<> callback, int viewIndex) override {
        // Only one callback is held: a second fade-in before the first is released would replace
        // it.
        pending = std::move(callback);
        fadedIn.push_back(viewIndex);
    }
    void FadeOut(Callback<> callback, int viewIndex) override {
        fadedOut.push_back(viewIndex);
        // Fading out is not held, so whatever waits for it runs before this returns.
        callback();
    }
    void FadeInOut(Callback<> inCallback, Callback<> outCallback, int viewIndex) override {}
    bool IsFadedIn(int) const override { return false; }

    Callback<> pending;
    std::vector<int> fadedIn;
    std::vector<int> fadedOut;
};

struct Advertised final : Object, IAdvertisedScreenSettings {
    explicit Advertised(std::string placement) : placement(std::move(placement)) {}
    std::string Placement() const override { return placement; }
    std::string placement;
};

// The two placements have different names, so the order in which FakeAds records them tells which
// side of the screen each belongs to.
struct Interstitials final : Object, IBeforeScreenSettings, IAfterScreenSettings {
    std::string BeforeScreenAdPlacement() const override { return "Open"; }
    std::string AfterScreenAdPlacement() const override { return "Close"; }
    bool ShouldUseTransitionOnInterstitial() const override { return false; }
    int TransitionViewIndex() const override { return 0; }
};

/// A state that shows no screen but notes what happens to it, and closes when told to.
class NotingState : public SequencerState {
public:
    void OnEnter() override {
        // The base runs first in each of these four hooks, so anything it sets off is noted before
        // this state's own line.
        SequencerState::OnEnter();
        notes->push_back("enter " + StateAlias);
    }
    void OnExit() override {
        SequencerState::OnExit();
        notes->push_back("exit " + StateAlias);
    }
    void OnSuspend() override {
        SequencerState::OnSuspend();
        notes->push_back("suspend " + StateAlias);
    }
    void OnUnsuspend() override {
        SequencerState::OnUnsuspend();
        notes->push_back("unsuspend " + StateAlias);
    }
    /// Stands for the screen that a state shows, whose hide closes it.
    std::shared_ptr<ScreenStateEvents> Screen() { return Share(&WatchNewShowing()); }

    // The hooks use this pointer without checking it, so it must be set before the state is
    // entered. State() does that, and a state made by hand needs it done by hand.
    std::vector<std::string>* notes = nullptr;
};

class FlowSequencerTest : public EngineTest {
protected:
    // Members are built before the constructor's body runs, so ads exists here although it is
    // declared further down. The service is thus in place before a test creates its first state.
    FlowSequencerTest() { Services::CreateServiceSingleton<IAdvertisingManager, FakeAds>(ads); }

    NotingState& State(std::string alias, std::shared_ptr<IScreenSettings> settings = nullptr) {
        NotingState& state = flow->CreateState<NotingState>(alias, "", std::move(settings));
        state.notes = &notes;
        return state;
    }
    std::string Current() const { return flow->CurrentState() ? flow->CurrentState()->StateAlias : ""; }
    std::vector<std::string> Trace() const {
        std::vector<std::string> trace;
        for (const std::string& line : logLines)
            if (line.find("State: set from") != std::string::npos) trace.push_back(line.substr(line.find("State")));
        return trace;
    }

    std::shared_ptr<FakeAds> ads = Make<FakeAds>();
    std::shared_ptr<FlowSequencer> flow = Make<FlowSequencer>();
    std::vector<std::string> notes;
    const StatePredicate yes = [] { return true; };
    const StatePredicate no = [] { return false; };
};

TEST_F(FlowSequencerTest, TheFirstPassingTransitionOfTheLowestPriorityIsTaken) {
    auto& a = State("a");
    auto& b = State("b");
    auto& c = State("c");
    auto& d = State("d");
    a.GoesTo(&b, TransitionPriority::Medium, {yes})
        .GoesTo(&c, TransitionPriority::High, {no})
        .GoesTo(&d, TransitionPriority::Medium, {yes});
    flow->SetEntryState(&a);
    flow->Run();
    flow->ExitState();
    // c fails its predicate; of b and d, added in that order at the same priority, b wins.
    EXPECT_EQ(Current(), "b");
    EXPECT_THAT(notes, ElementsAre("enter a", "exit a", "enter b"));
    // The numbers follow the order of creation: a is 0 and b is 1. The first move leaves no state,
    // so its source number and alias are blank.
    EXPECT_THAT(Trace(), ElementsAre("State: set from  () to 0 ('a')", "State: set from 0 (a) to 1 ('b')"));
}

TEST_F(FlowSequencerTest, PredicatesStopAtTheFirstFalseAndSkippedTargetsNeverPass) {
    auto& a = State("a");
    auto& skipped = State("skipped");
    auto& b = State("b");
    skipped.StateSkip = StateSkipType::Skip;
    int asked = 0;
    const StatePredicate counted = [&asked] { return ++asked > 0; };
    // The first transition has no predicates and would win if its target were not skipped. In the
    // second, the false predicate comes first, so counted is not asked there. Only the third asks
    // it, which makes the total 1.
    a.GoesTo(&skipped).GoesTo(&b, {no, counted}).GoesTo(&b, {counted});
    flow->SetEntryState(&a);
    flow->Run();
    flow->ExitState();
    EXPECT_EQ(Current(), "b");
    EXPECT_EQ(asked, 1);

    // Executed by alias, the skipped state becomes current and nothing more happens.
    b.GoesTo(&skipped, "to_skipped");
    flow->ExecuteTransition("to_skipped");
    EXPECT_EQ(Current(), "skipped");
    EXPECT_EQ(std::ranges::count(notes, "enter skipped"), 0);
}

TEST_F(FlowSequencerTest, APlacementThatShowsNothingAtThisLevelKeepsTheFlowAway) {
    auto& a = State("a");
    auto& meter = State("meter", Make<Advertised>("PowerMeterReward"));
    auto& other = State("other");
    // The meter is added first, so it is chosen whenever its placement offers something, and other
    // is reached only when the meter is refused.
    a.GoesTo(&meter).GoesTo(&other);
    // The rhythm of PowerMeterReward over levels 1 to 14 is NNRNNNRNNNNNRN. Levels 3 and 13 fall
    // on an R and lead to the meter; levels 2 and 8 fall on an N and lead past it.
    for (const auto& [level, expected] : {std::pair{2, "other"}, {3, "meter"}, {8, "other"}, {13, "meter"}}) {
        ads->level = level;
        flow = Make<FlowSequencer>();
        flow->AddStates({Share(&a), Share(&meter), Share(&other)});
        a.Sequencer = flow.get();
        flow->SetEntryState(&a);
        flow->Run();
        flow->ExitState();
        EXPECT_EQ(Current(), expected) << "level " << level;
    }
}

TEST_F(FlowSequencerTest, WithoutAPassingTransitionTheDefaultOneIsTakenElseTheFlowStays) {
    auto& a = State("a");
    auto& b = State("b");
    a.GoesTo(&b, {no});
    flow->SetEntryState(&a);
    flow->Run();
    flow->ExitState();
    EXPECT_EQ(Current(), "a");
    EXPECT_THAT(logLines, testing::Contains(HasSubstr("No suitable state found while exiting from 0")));

    // The default transition carries a predicate that fails and is still taken, so predicates do
    // not hold back a default. The flow stayed in a after the first attempt, which is why a second
    // ExitState can start from there.
    a.MakeTransition(&b).SetIsDefault(true).SetPredicates({no});
    flow->ExitState();
    EXPECT_EQ(Current(), "b");
    EXPECT_THAT(logLines, testing::Contains(HasSubstr("Performing default transition")));
}

TEST_F(FlowSequencerTest, ARollbackReturnsToThePreviousStateAndEntersItAgain) {
    auto& menu = State("menu");
    auto& side = State("side");
    menu.GoesTo(&side, "to_side", StateExitType::Rollback);
    flow->SetEntryState(&menu);
    flow->Run();
    flow->ExecuteTransition("to_side");
    // The exit type is given to the transition but is read from the state that was entered through
    // it. CloseCurrentState goes by that value, so closing side returns to the menu instead of
    // looking for a transition out of side.
    EXPECT_EQ(flow->CurrentState()->CurrentExitType, StateExitType::Rollback);
    flow->CloseCurrentState();
    EXPECT_EQ(Current(), "menu");
    EXPECT_THAT(notes, ElementsAre("enter menu", "exit menu", "enter side", "exit side", "enter menu"));
    // The stack holds the menu, and pushed again: a second rollback has nowhere to go.
    EXPECT_EQ(flow->Stack().Count(), 1);
    flow->RollbackState();
    EXPECT_EQ(Current(), "menu");
}

TEST_F(FlowSequencerTest, ASuspendedStateIsUnsuspendedOnRollbackWithoutBeingEnteredAgain) {
    auto& menu = State("menu");
    auto& popup = State("popup");
    menu.MakeTransition(&popup).SetAlias("open").SetShouldSuspendState(true);
    // No exit type was set on this transition: asking for suspension is enough to make it a
    // rollback, which is the way back to the suspended state.
    EXPECT_EQ(menu.Transitions()[0]->ExitType, StateExitType::Rollback);
    flow->SetEntryState(&menu);
    flow->Run();
    // The handle is taken while the menu is current and kept, because Screen() calls
    // WatchNewShowing on every use.
    const auto menuScreen = menu.Screen();
    flow->ExecuteTransition("open");
    EXPECT_TRUE(menu.IsSuspended);

    // The menu's screen hides while the menu is suspended, as an exclusive state would hide it: nothing closes.
    menuScreen->Hide();
    EXPECT_EQ(Current(), "popup");

    // Hiding the popup's screen does close its state, since the popup is current and not
    // suspended.
    popup.Screen()->Hide();
    EXPECT_EQ(Current(), "menu");
    EXPECT_FALSE(menu.IsSuspended);
    // The menu is neither exited nor entered a second time; the suspend and unsuspend pair takes
    // the place of both.
    EXPECT_THAT(notes, ElementsAre("enter menu", "suspend menu", "enter popup", "exit popup", "unsuspend menu"));
}

TEST_F(FlowSequencerTest, PassingStatesLeaveAtOnceWithoutBeingEntered) {
    auto& a = State("a");
    auto& through = State("through");
    auto& back = State("back");
    auto& b = State("b");
    through.StateSkip = StateSkipType::Exit;
    back.StateSkip = StateSkipType::Rollback;
    a.GoesTo(&through, "go").GoesTo(&back, "back");
    through.GoesTo(&b);
    flow->SetEntryState(&a);
    flow->Run();
    flow->ExecuteTransition("go");
    EXPECT_EQ(Current(), "b");
    // Nothing is noted for the passing state: both its OnEnter and its OnExit are left out.
    EXPECT_THAT(notes, ElementsAre("enter a", "exit a", "enter b"));

    // Rolled back into from b, the passing state sends the flow forward again.
    flow->RollbackState();
    EXPECT_EQ(Current(), "b");
}

TEST_F(FlowSequencerTest, TheStackKeepsTheLatestFifty) {
    auto& a = State("a");
    auto& b = State("b");
    a.GoesTo(&b);
    b.GoesTo(&a);
    flow->SetEntryState(&a);
    flow->Run();
    // Run pushes a and each of the 59 exits pushes one more state, which makes 60 pushes for a
    // stack that keeps 50. An odd number of exits from a ends on b.
    for (int i = 0; i < 59; ++i) flow->ExitState();
    EXPECT_EQ(flow->Stack().Count(), FlowSequencer::StackDepth);
    // Running again pushes the entry state, which is current, and changes nothing else.
    EXPECT_EQ(Current(), "b");
    flow->SetEntryState(&b);
    flow->Run();
    EXPECT_EQ(Current(), "b");
    EXPECT_EQ(flow->Stack().Items().back().Get(), &b);

    StackWithCapacity<int> stack(2);
    EXPECT_THROW(stack.Pop(), std::out_of_range);
    // With room for two, pushing 3 drops the oldest value, 1, so the pops give 3 and then 2.
    for (int i : {1, 2, 3}) stack.Push(i);
    EXPECT_EQ(stack.Pop(), 3);
    EXPECT_EQ(stack.Pop(), 2);
}

TEST_F(FlowSequencerTest, InterstitialsComeBeforeEnteringAndAfterClosing) {
    ads->interstitialsReady = true;
    auto& a = State("a", Make<Interstitials>());
    auto& b = State("b");
    a.GoesTo(&b);
    flow->SetEntryState(&a);
    flow->Run();
    a.CloseState();
    // Run shows the first placement and CloseState the second. The fake ad reports success at
    // once, so b is already current when CloseState returns, and b has no settings that would add
    // a placement.
    EXPECT_THAT(ads->shown, ElementsAre("Open", "Close"));
    EXPECT_EQ(Current(), "b");
}

TEST_F(FlowSequencerTest, MisuseNamesItsFault) {
    EXPECT_THROW(flow->Run(), std::runtime_error);
    EXPECT_THROW(flow->SetState("nobody"), std::invalid_argument);
    EXPECT_THROW(flow->SetEntryState("nobody"), std::invalid_argument);
    auto& a = State("a");
    flow->SetEntryState(&a);
    flow->Run();
    // The cast plants an exit type that CloseCurrentState does not handle, and it must throw
    // rather than choose a way out.
    a.CurrentExitType = static_cast<StateExitType>(7);
    EXPECT_THROW(flow->CloseCurrentState(), std::runtime_error);
    // Looking up an empty alias gives null, whereas SetState and SetEntryState throw for an alias
    // they cannot find.
    EXPECT_EQ(flow->GetState(""), nullptr);
}

TEST_F(FlowSequencerTest, AReplacedStateHandsOverItsIdentityAndTheTransitionsIntoIt) {
    auto& a = State("a");
    auto& old = State("old");
    auto& b = State("b");
    a.GoesTo(&old);
    old.GoesTo(&b);
    const auto replacement = Make<NotingState>();
    replacement->notes = &notes;
    // The replacement starts without alias or transitions. It takes over the alias and the way out
    // to b, and the transition from a is aimed at it, so the links made before the swap still lead
    // through.
    flow->ReplaceState(&old, replacement);
    EXPECT_EQ(replacement->StateAlias, "old");
    EXPECT_EQ(flow->GetState("old"), replacement.get());
    EXPECT_EQ(a.Transitions()[0]->To.Get(), replacement.get());
    EXPECT_EQ(replacement->Transitions()[0]->To.Get(), &b);
    // Another object with the same id is not registered twice.
    const auto copy = Make<NotingState>();
    copy->Copy(*replacement);
    flow->AddState(copy);
    // The three are a, the replacement and b: neither the replaced state nor the copy adds to the
    // count.
    EXPECT_EQ(flow->States().size(), 3u);
}

TEST_F(FlowSequencerTest, ATransitionWithAViewChangesStateOnlyOnceTheFadeIsIn) {
    const auto fades = Make<HeldFades>();
    // The manager must be registered before the transition is executed, as the fade is requested
    // from it during that call.
    Services::CreateServiceSingleton<IUiManager, HeldFades>(fades);
    auto& a = State("a");
    auto& b = State("b");
    a.MakeTransition(&b).SetAlias("faded").SetTransitionViewIndex(2);
    flow->SetEntryState(&a);
    flow->Run();
    flow->ExecuteTransition("faded");
    // The stack has b already, while a is still current.
    EXPECT_EQ(Current(), "a");
    EXPECT_EQ(flow->Stack().Items().back().Get(), &b);
    EXPECT_THAT(fades->fadedIn, ElementsAre(2));
    // Calling the held callback plays the end of the fade-in. The state change and the fade-out
    // with the same view index both happen inside this call.
    fades->pending.Take()();
    EXPECT_EQ(Current(), "b");
    EXPECT_THAT(notes, ElementsAre("enter a", "exit a", "enter b"));
    EXPECT_THAT(fades->fadedOut, ElementsAre(2));
}

}  // namespace

}  // namespace Inkvale::UiKit
