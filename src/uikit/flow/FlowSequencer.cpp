/*
 * Moves the flow from state to state. A request ends in SetState, which pushes the target on the
 * stack and, at once or after a fade-in, has ChangeState leave the old state and enter the new
 * one. A state that closes comes back through CloseCurrentState, which takes ExitState or
 * RollbackState by the exit type that ChangeState stored, and both lead to SetState again. These
 * calls nest: a state may close itself inside its own OnEnter, so ChangeState can run again before
 * the outer call has returned.
 */
#include "uikit/flow/FlowSequencer.h"

#include <stdexcept>

#include "engine/base/ClassWide.h"
#include "engine/base/Log.h"
#include "foundation/services/Services.h"
#include "uikit/managers/IUiManager.h"

namespace Inkvale::UiKit {

namespace {

struct Shared {
    std::shared_ptr<FlowSequencer> instance = Make<FlowSequencer>();
};

std::invalid_argument NoState(std::string_view alias) {
    return std::invalid_argument(fmt::format("No state for alias {} found", alias));
}

}  // namespace

FlowSequencer& FlowSequencer::Instance() {
    return *ClassWide<Shared>().instance;
}

void FlowSequencer::SetState(std::string_view stateAlias, const SequencerTransition* transition) {
    SequencerState* state = GetState(stateAlias);
    if (state == nullptr) throw NoState(stateAlias);
    SetState(state, transition);
}

void FlowSequencer::SetState(SequencerState* state, const SequencerTransition* transition) {
    // RollbackState relies on this push: it takes the top of the stack for the state being left
    // and the one below for the state to return to.
    stateStack.Push(state);
    if (state == nullptr || state == currentState.Get()) return;
    // Read out of the transition now, because the change may wait for a fade-in and the pointer
    // need not live that long: RollbackState passes a transition that it drops on return.
    const bool shouldSuspend = transition != nullptr && transition->ShouldSuspendState;
    const StateExitType exitType = transition != nullptr ? transition->ExitType : StateExitType::Exit;
    const int viewIndex = transition != nullptr ? transition->TransitionViewIndex : -1;

    const Ref<IUiManager> ui = Services::GetService<IUiManager>();
    // A negative index asks for no fade. Without a UI manager, or with the view faded in already,
    // the change is made at once and this call starts no fade-out of its own.
    if (viewIndex < 0 || !ui || ui->IsFadedIn(viewIndex)) return ChangeState(state, shouldSuspend, exitType, nullptr);
    const Ref<SequencerState> target = state;
    ui->FadeIn({this, [this, target, shouldSuspend, exitType,
                       viewIndex] { ChangeAfterFadeIn(target, shouldSuspend, exitType, viewIndex); }},
               viewIndex);
}

void FlowSequencer::ChangeAfterFadeIn(const Ref<SequencerState>& state, bool shouldSuspend, StateExitType exitType,
                                      int viewIndex) {
    // The state may have been removed while the fade was running.
    if (!state) return;
    const Ref<IUiManager> ui = Services::GetService<IUiManager>();
    ChangeState(state, shouldSuspend, exitType, {this, [ui, viewIndex] {
                                                     if (ui) ui->FadeOut(nullptr, viewIndex);
                                                 }});
}

void FlowSequencer::ChangeState(SequencerState* state, bool shouldSuspend, StateExitType exitType,
                                Callback<> afterChange) {
    const Ref<SequencerState> old = currentState;
    // A state with a skip type was passed through and never entered, so it gets neither an exit
    // nor a suspension.
    if (old && old->StateSkip == StateSkipType::None) {
        if (shouldSuspend) {
            old->OnSuspend();
        } else {
            OnExitState.Raise(old);
            old->OnExit();
        }
    }
    Log::Info("State: set from {} ({}) to {} ('{}')", old ? fmt::format("{}", old->StateId()) : std::string(),
              old ? old->StateAlias : std::string(), state->StateId(), state->StateAlias);
    // Set before the skip types are handled, since ExitState and RollbackState work on the current
    // state. The exit type kept here is what CloseCurrentState reads later: a state reached by a
    // Rollback transition goes back when it closes, whatever transitions it has.
    currentState = state;
    state->CurrentExitType = exitType;

    switch (state->StateSkip) {
        case StateSkipType::Exit:
            ExitState(state);
            afterChange();
            return;
        case StateSkipType::Rollback:
            RollbackState();
            afterChange();
            return;
        case StateSkipType::Skip: return;
        case StateSkipType::None: break;
    }
    // A suspended state resumes where it was: no BeforeEnter, so no advertisement, and no second
    // OnEnter.
    if (state->IsSuspended) return state->OnUnsuspend();
    const Ref<SequencerState> entered = state;
    // BeforeEnter may hold the callback until an advertisement ends, so the state is checked again
    // before it is entered. Listeners of OnEnterState hear of it before the state's own OnEnter
    // runs, which may already move the flow on.
    state->BeforeEnter({this, [this, entered, afterChange] {
                            if (!entered) return;
                            OnEnterState.Raise(entered);
                            entered->OnEnter();
                            afterChange();
                        }});
}

void FlowSequencer::SetEntryState(std::string_view stateAlias) {
    SequencerState* state = GetState(stateAlias);
    if (state == nullptr) throw NoState(stateAlias);
    entryState = state;
}

void FlowSequencer::RemoveState(SequencerState* state) {
    std::erase_if(states, [state](const std::shared_ptr<SequencerState>& kept) { return kept.get() == state; });
}

// Puts a new state in the old one's place. Copy hands over the id, alias and outgoing transitions;
// the states that led to the old one are collected first and their transitions then turned to the
// new one. An old state that leads to itself is among them.
void FlowSequencer::ReplaceState(SequencerState* oldState, const std::shared_ptr<SequencerState>& newState) {
    std::vector<std::shared_ptr<SequencerState>> pointing;
    for (const auto& state : states) {
        if (std::ranges::any_of(state->Transitions(),
                                [oldState](const auto& transition) { return transition->To.Get() == oldState; }))
            pointing.push_back(state);
    }
    // Kept alive until the new state has taken over from it.
    const std::shared_ptr<SequencerState> keep = Share(oldState);
    RemoveState(oldState);
    newState->Copy(*oldState);
    states.push_back(newState);
    for (const auto& state : pointing) {
        for (const auto& transition : state->Transitions()) {
            if (transition->To.Get() == oldState) transition->To = newState.get();
        }
    }
}

void FlowSequencer::Run() {
    if (!entryState) throw std::runtime_error("No entry state found");
    SetState(entryState.Get(), nullptr);
}

SequencerState* FlowSequencer::GetState(std::string_view stateAlias) const {
    if (stateAlias.empty()) return nullptr;
    // AddState compares ids, not aliases, so two states can share an alias; the one registered
    // first is found.
    const auto found =
        std::ranges::find(states, stateAlias, [](const auto& state) -> std::string_view { return state->StateAlias; });
    return found != states.end() ? found->get() : nullptr;
}

// Closes whichever state is current, so a state must not call this after the flow has moved on.
void FlowSequencer::CloseCurrentState() {
    SequencerState* state = currentState;
    if (state == nullptr) return;
    switch (state->CurrentExitType) {
        case StateExitType::Rollback: return RollbackState();
        case StateExitType::Exit: return ExitState(state);
    }
    throw std::runtime_error(fmt::format("Invalid Exit Type at state {} - ({})", state->StateId(), state->StateAlias));
}

// The first transition with the alias wins in the order of adding; priority plays no part here.
// The current state's own come before the any-state ones, and when neither list has the alias
// nothing happens.
void FlowSequencer::ExecuteTransition(std::string_view transitionAlias) {
    const auto withAlias = [transitionAlias](const auto& transition) { return transition->Alias == transitionAlias; };
    // Holds the transition itself, as the change runs handlers that could alter the list it was
    // found in.
    std::shared_ptr<SequencerTransition> chosen;
    if (SequencerState* state = currentState) {
        const auto found = std::ranges::find_if(state->Transitions(), withAlias);
        if (found != state->Transitions().end()) chosen = *found;
    }
    if (!chosen) {
        const auto found = std::ranges::find_if(anyStateTransitions, withAlias);
        if (found != anyStateTransitions.end()) chosen = *found;
    }
    if (chosen) SetState(chosen->To.Get(), chosen.get());
}

// Such a transition is found by its alias in ExecuteTransition; ExitState looks only at the
// current state's own.
void FlowSequencer::MakeAnyStateTransition(SequencerState* state, std::string transitionAlias, StateExitType exitType,
                                           std::vector<StatePredicate> predicates) {
    const auto transition = Make<SequencerTransition>();
    transition->To = state;
    transition->Alias = std::move(transitionAlias);
    transition->ExitType = exitType;
    transition->Predicates = std::move(predicates);
    anyStateTransitions.push_back(transition);
}

void FlowSequencer::MakeAnyStateTransition(SequencerState* state, std::string transitionAlias,
                                           std::vector<StatePredicate> predicates) {
    MakeAnyStateTransition(state, std::move(transitionAlias), StateExitType::Exit, std::move(predicates));
}

std::vector<std::shared_ptr<SequencerTransition>> FlowSequencer::GetTransitionsToState(
    const SequencerState* state) const {
    std::vector<std::shared_ptr<SequencerTransition>> found;
    for (const auto& each : states) {
        for (const auto& transition : each->Transitions())
            if (transition->To.Get() == state) found.push_back(transition);
    }
    for (const auto& transition : anyStateTransitions)
        if (transition->To.Get() == state) found.push_back(transition);
    return found;
}

std::vector<std::shared_ptr<SequencerTransition>> FlowSequencer::GetTransitionsWithAlias(
    std::string_view transitionAlias) const {
    std::vector<std::shared_ptr<SequencerTransition>> found;
    for (const auto& each : states) {
        for (const auto& transition : each->Transitions())
            if (transition->Alias == transitionAlias) found.push_back(transition);
    }
    for (const auto& transition : anyStateTransitions)
        if (transition->Alias == transitionAlias) found.push_back(transition);
    return found;
}

void FlowSequencer::AddState(std::shared_ptr<SequencerState> state) {
    if (std::ranges::any_of(
            states, [&state](const auto& kept) { return kept == state || kept->StateId() == state->StateId(); }))
        return;
    states.push_back(std::move(state));
}

void FlowSequencer::AddStates(const std::vector<std::shared_ptr<SequencerState>>& added) {
    for (const auto& state : added) AddState(state);
}

void FlowSequencer::ExitState() {
    if (SequencerState* state = currentState) ExitState(state);
}

// Leaves the current state by its own transitions; the argument only names a state in the log.
// When nothing fits, the flow stays where it is.
void FlowSequencer::ExitState(SequencerState* exitFromState) {
    SequencerState* state = currentState;
    if (state == nullptr) return;
    TransitionList ordered = state->Transitions();
    // Sorts a copy, so the state's own order is untouched. The sort is stable: of transitions
    // added as Medium (1), High (0), Medium (1), the second is tried first, then the first, then
    // the third.
    std::ranges::stable_sort(ordered, {}, [](const auto& transition) { return transition->Priority; });
    for (const auto& transition : ordered) {
        if (transition->CheckPredicates()) return SetState(transition->To.Get(), transition.get());
    }
    // Reached only when every transition has failed its predicates, so the default one is taken in
    // spite of its own.
    const auto fallback = std::ranges::find_if(ordered, [](const auto& transition) { return transition->IsDefault; });
    if (fallback != ordered.end()) {
        Log::Error("Performing default transition");
        return SetState((*fallback)->To.Get(), fallback->get());
    }
    Log::Error("No suitable state found while exiting from {}", exitFromState ? exitFromState->StateId() : -1);
}

// With A, B, C on the stack, C and B are popped and SetState pushes B again, which leaves A, B. A
// single entry has nothing to go back to.
void FlowSequencer::RollbackState() {
    if (stateStack.Count() <= 1) return;
    stateStack.Pop();
    const Ref<SequencerState> previous = stateStack.Pop();
    const auto transition = Make<SequencerTransition>();
    // ChangeState overwrites the exit type of the state it enters, so the previous state's own is
    // passed along to survive the return.
    if (previous) transition->ExitType = previous->CurrentExitType;
    SetState(previous.Get(), transition.get());
}

}  // namespace Inkvale::UiKit
