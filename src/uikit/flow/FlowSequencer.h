#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/base/Object.h"
#include "uikit/flow/SequencerState.h"
#include "uikit/flow/StackWithCapacity.h"

namespace Inkvale::UiKit {

/// Runs a flow of states: the closing state's first transition that passes picks the next, or a bounded stack takes
/// the flow back. Its trace of state changes and its errors go to the engine's log in every build.
class FlowSequencer final : public Object {
public:
    static constexpr int StackDepth = 50;

    /// The one of the process, made on first use.
    static FlowSequencer& Instance();

    Event<SequencerState*> OnEnterState;
    Event<SequencerState*> OnExitState;

    /// Throws std::invalid_argument for an alias that no state has.
    void SetState(std::string_view stateAlias, const SequencerTransition* transition = nullptr);
    /// Pushes the state even when it is absent or current already, and then changes nothing.
    void SetState(SequencerState* state, const SequencerTransition* transition = nullptr);
    void SetEntryState(std::string_view stateAlias);
    void SetEntryState(SequencerState* state) { entryState = state; }
    void RemoveState(SequencerState* state);
    void ReplaceState(SequencerState* oldState, const std::shared_ptr<SequencerState>& newState);
    /// Throws without an entry state.
    void Run();
    /// Null for an empty alias, or one that no state has.
    SequencerState* GetState(std::string_view stateAlias) const;
    SequencerState* CurrentState() const { return currentState; }
    SequencerState* EntryState() const { return entryState; }
    void CloseCurrentState();
    /// Takes the current state's transition of that alias, else an any-state one, without asking its predicates.
    void ExecuteTransition(std::string_view transitionAlias);
    void MakeAnyStateTransition(SequencerState* state, std::string transitionAlias, StateExitType exitType,
                                std::vector<StatePredicate> predicates = {});
    void MakeAnyStateTransition(SequencerState* state, std::string transitionAlias,
                                std::vector<StatePredicate> predicates = {});

    template <class T = SequencerState>
    T& CreateState(std::string_view stateAlias, std::string_view templateAlias,
                   const std::shared_ptr<IScreenSettings>& settings = nullptr) {
        const std::shared_ptr<T> state = Make<T>();
        if (!templateAlias.empty()) state->TemplateAlias = templateAlias;
        if (!stateAlias.empty()) state->StateAlias = stateAlias;
        state->Sequencer = this;
        state->Settings = settings;
        AddState(state);
        return *state;
    }

    std::vector<std::shared_ptr<SequencerTransition>> GetTransitionsToState(const SequencerState* state) const;
    std::vector<std::shared_ptr<SequencerTransition>> GetTransitionsWithAlias(std::string_view transitionAlias) const;

    const std::vector<std::shared_ptr<SequencerState>>& States() const { return states; }
    TransitionList& AnyStateTransitions() { return anyStateTransitions; }
    const StackWithCapacity<Ref<SequencerState>>& Stack() const { return stateStack; }

    /// Ignored for a state that is registered already, or one with the same id.
    void AddState(std::shared_ptr<SequencerState> state);
    void AddStates(const std::vector<std::shared_ptr<SequencerState>>& added);
    void ExitState();
    void ExitState(SequencerState* exitFromState);
    void RollbackState();

private:
    void ChangeState(SequencerState* state, bool shouldSuspend, StateExitType exitType, Callback<> afterChange);
    /// The change that waited for a fade-in; the fade goes out again once it is made.
    void ChangeAfterFadeIn(const Ref<SequencerState>& state, bool shouldSuspend, StateExitType exitType, int viewIndex);

    Ref<SequencerState> currentState;
    Ref<SequencerState> entryState;
    StackWithCapacity<Ref<SequencerState>> stateStack{StackDepth};
    std::vector<std::shared_ptr<SequencerState>> states;
    TransitionList anyStateTransitions;
};

}  // namespace Inkvale::UiKit
