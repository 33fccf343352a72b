/*
 * Carries a state through its life and builds the transitions that lead out of it. ChangeState
 * calls BeforeEnter, which may show an interstitial first, and then OnEnter, which shows the
 * screen named by the template alias. When that screen hides, or a derived state is done,
 * CloseState may show another interstitial and then hands over to the sequencer. The settings
 * choose the advertisements by the interfaces they implement. GoesTo and its relatives all store a
 * transition for the sequencer to pick from later.
 */
#include "uikit/flow/SequencerState.h"

#include "engine/base/ClassWide.h"
#include "foundation/contracts/IAdvertisingManager.h"
#include "foundation/services/Services.h"
#include "uikit/flow/FlowSequencer.h"
#include "uikit/flow/ScreenStateEvents.h"
#include "uikit/items/IAdvertisedScreenSettings.h"
#include "uikit/managers/IUiManager.h"
#include "uikit/managers/UiScreenManager.h"

namespace Inkvale::UiKit {

namespace {

// Ids count up from 0 in the order of construction. AddState tells duplicates by them, and the -1
// that ExitState logs for no state is never one of them.
struct StateIds {
    int next = 0;
};

}  // namespace

SequencerState::SequencerState() : stateId(ClassWide<StateIds>().next++) {}

IAdvertisingManager* SequencerState::AdvertisingManager() {
    return Services::AdvertisingManager();
}

void SequencerState::BeforeEnter(Callback<> callback) {
    const auto* before = dynamic_cast<const IBeforeScreenSettings*>(Settings.get());
    IAdvertisingManager* ads = AdvertisingManager();
    const std::string placement = before ? before->BeforeScreenAdPlacement() : std::string();
    // Without fitting settings, an advertising manager or an available advertisement, the state is
    // entered at once.
    if (before == nullptr || ads == nullptr || !ads->IsAdModuleByPlacementAvailable(AdModule::Interstitial, placement))
        return callback();
    const Ref<IUiManager> ui = Services::GetService<IUiManager>();
    const int viewIndex = before->TransitionViewIndex();
    if (ui && before->ShouldUseTransitionOnInterstitial() && !ui->IsFadedIn(viewIndex)) {
        ui->FadeIn({this,
                    [this, placement, callback, viewIndex, ui] {
                        // The manager is asked for again, as the fade may have taken some time
                        // since the first look.
                        AdvertisingManager()->TryShowAdByModule(AdModule::Interstitial, placement,
                                                                {this, [callback, viewIndex, ui](AdActionResultType) {
                                                                     // The result is ignored, so an advertisement that
                                                                     // fails does not hold up the flow. The state is
                                                                     // entered while the view is still faded in, and only
                                                                     // then is the fade-out started.
                                                                     callback();
                                                                     if (ui) ui->FadeOut(nullptr, viewIndex);
                                                                 }});
                    }},
                   viewIndex);
        return;
    }
    ads->TryShowAdByModule(AdModule::Interstitial, placement, {this, [callback](AdActionResultType) { callback(); }});
}

void SequencerState::OnEnter() {
    OnEnterEvent.Raise();
    // A state without a template has no screen whose hiding would close it; something else must
    // move the flow on.
    if (TemplateAlias.empty()) return;
    const Ref<IUiManager> ui = Services::GetRequiredService<IUiManager>();
    if (IsExclusiveUI) ui->ScreenManager()->HideCurrent();
    ui->Show(TemplateAlias, Settings.get(), &WatchNewShowing());
}

// Each showing gets an object of its own, and the state lets go of the one before, so a late hide
// of an earlier showing does not close this one.
ScreenStateEvents& SequencerState::WatchNewShowing() {
    screenStateEvents = Make<ScreenStateEvents>();
    screenStateEvents->OnHide.Add(this, &SequencerState::ScreenStateEvents_OnHide);
    return *screenStateEvents;
}

void SequencerState::OnExit() {
    // Taken off before the next state comes in: its screen may hide this one, and the resulting
    // CloseState would close the next state, since the sequencer closes whichever is current.
    if (screenStateEvents) screenStateEvents->OnHide.Remove(this, &SequencerState::ScreenStateEvents_OnHide);
    OnExitEvent.Raise();
}

void SequencerState::OnSuspend() {
    // Set before the event, so a screen hidden by a listener already counts as suspended.
    // ChangeState reads the flag to resume the state instead of entering it.
    IsSuspended = true;
    OnSuspendEvent.Raise();
}

void SequencerState::OnUnsuspend() {
    IsSuspended = false;
    OnUnsuspendEvent.Raise();
}

void SequencerState::ScreenStateEvents_OnHide() {
    // A suspended state's screen may be hidden by the exclusive state that follows; that closes nothing. The
    // subscription stays for when the state comes back.
    if (IsSuspended) return;
    CloseState();
}

// Ends the state, with an interstitial first if the settings ask for one and it is available. The
// exit itself is left to the sequencer, which chooses between transitions and rollback.
void SequencerState::CloseState() {
    const auto* after = dynamic_cast<const IAfterScreenSettings*>(Settings.get());
    IAdvertisingManager* ads = AdvertisingManager();
    const std::string placement = after ? after->AfterScreenAdPlacement() : std::string();
    FlowSequencer* sequencer = Sequencer;
    // Holds only the sequencer, so it does not depend on this state when it runs after a fade or
    // an advertisement.
    const auto close = [sequencer] {
        if (sequencer != nullptr) sequencer->CloseCurrentState();
    };
    if (after == nullptr || ads == nullptr || !ads->IsAdModuleByPlacementAvailable(AdModule::Interstitial, placement))
        return close();
    const Ref<IUiManager> ui = Services::GetService<IUiManager>();
    const int viewIndex = after->TransitionViewIndex();
    if (ui && after->ShouldUseTransitionOnInterstitial() && !ui->IsFadedIn(viewIndex)) {
        ui->FadeIn({this,
                    [this, placement, viewIndex, ui, close] {
                        AdvertisingManager()->TryShowAdByModule(
                            AdModule::Interstitial, placement,
                            {this, [viewIndex, ui, close](AdActionResultType) { ui->FadeOut({close}, viewIndex); }});
                    }},
                   viewIndex);
        return;
    }
    ads->TryShowAdByModule(AdModule::Interstitial, placement, {this, [close](AdActionResultType) { close(); }});
}

// Gives this state the other's identity and place in the flow, for ReplaceState. Settings,
// IsExclusiveUI and event listeners are not taken over.
void SequencerState::Copy(const SequencerState& state) {
    stateId = state.stateId;
    Sequencer = state.Sequencer;
    StateAlias = state.StateAlias;
    transitions = state.transitions;
    TemplateAlias = state.TemplateAlias;
    StateSkip = state.StateSkip;
}

// For a caller that fills in the rest itself. The list shares ownership of the transition, so the
// reference stays good when the list grows.
SequencerTransition& SequencerState::MakeTransition(SequencerState* state) {
    const auto transition = Make<SequencerTransition>();
    transition->To = state;
    transitions->push_back(transition);
    return *transition;
}

// Stores the transition in the list of the state it leaves, yet returns this state for chaining.
// For b.GoesAfter(a) the transition lands in a's list and b is returned.
SequencerState& SequencerState::Append(SequencerState& from, SequencerState* to, int priority, std::string alias,
                                       StateExitType exitType, std::vector<StatePredicate> predicates) {
    const auto transition = Make<SequencerTransition>();
    transition->To = to;
    transition->Priority = priority;
    transition->Alias = std::move(alias);
    transition->ExitType = exitType;
    transition->Predicates = std::move(predicates);
    from.transitions->push_back(transition);
    return *this;
}

SequencerState& SequencerState::GoesTo(SequencerState* state, StateExitType exitType,
                                       std::vector<StatePredicate> predicates) {
    return Append(*this, state, TransitionPriority::Medium, {}, exitType, std::move(predicates));
}

SequencerState& SequencerState::GoesTo(SequencerState* state, std::string transitionAlias, StateExitType exitType,
                                       std::vector<StatePredicate> predicates) {
    return Append(*this, state, TransitionPriority::Medium, std::move(transitionAlias), exitType,
                  std::move(predicates));
}

SequencerState& SequencerState::GoesTo(SequencerState* state, std::string transitionAlias,
                                       std::vector<StatePredicate> predicates) {
    return Append(*this, state, TransitionPriority::Medium, std::move(transitionAlias), StateExitType::Exit,
                  std::move(predicates));
}

// A state with a Medium (1) transition that then gets one of priority 0 here tries the new one
// first when it exits.
SequencerState& SequencerState::GoesTo(SequencerState* state, int priority, std::vector<StatePredicate> predicates) {
    return Append(*this, state, priority, {}, StateExitType::Exit, std::move(predicates));
}

SequencerState& SequencerState::GoesTo(SequencerState* state, int priority, StateExitType exitType,
                                       std::vector<StatePredicate> predicates) {
    return Append(*this, state, priority, {}, exitType, std::move(predicates));
}

SequencerState& SequencerState::GoesTo(SequencerState* state, std::vector<StatePredicate> predicates) {
    return Append(*this, state, TransitionPriority::Medium, {}, StateExitType::Exit, std::move(predicates));
}

SequencerState& SequencerState::GoesAfter(SequencerState* state, StateExitType exitType,
                                          std::vector<StatePredicate> predicates) {
    return Append(*state, this, TransitionPriority::Medium, {}, exitType, std::move(predicates));
}

SequencerState& SequencerState::GoesAfter(SequencerState* state, std::vector<StatePredicate> predicates) {
    return Append(*state, this, TransitionPriority::Medium, {}, StateExitType::Exit, std::move(predicates));
}

// Needs the sequencer to be set, as CreateState does; a state made by hand must get it first.
SequencerState& SequencerState::GoesAfterAnyState(std::string transitionAlias, StateExitType exitType,
                                                  std::vector<StatePredicate> predicates) {
    Sequencer->MakeAnyStateTransition(this, std::move(transitionAlias), exitType, std::move(predicates));
    return *this;
}

SequencerState& SequencerState::GoesAfterAnyState(std::string transitionAlias, std::vector<StatePredicate> predicates) {
    return GoesAfterAnyState(std::move(transitionAlias), StateExitType::Exit, std::move(predicates));
}

}  // namespace Inkvale::UiKit
