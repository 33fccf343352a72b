#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "uikit/flow/FlowTypes.h"

namespace Inkvale::UiKit {

class SequencerState;

using StatePredicate = std::function<bool()>;

/// A way from one state to another. It refers to its target; the sequencer owns the states.
class SequencerTransition final : public Object {
public:
    int Priority = TransitionPriority::Medium;
    Ref<SequencerState> To;
    /// Absent by default; a transition without predicates passes.
    std::optional<std::vector<StatePredicate>> Predicates;
    std::string Alias;
    /// The target takes it as its own: it decides how the target leaves later.
    StateExitType ExitType = StateExitType::Exit;
    bool IsDefault = false;
    /// The state left is suspended rather than exited.
    bool ShouldSuspendState = false;
    /// -1 for none.
    int TransitionViewIndex = -1;

    SequencerTransition& SetPriority(int priority);
    SequencerTransition& SetTargetState(SequencerState* state);
    SequencerTransition& SetAlias(std::string alias);
    /// Anything but `Rollback` also stops the transition from suspending.
    SequencerTransition& SetExitType(StateExitType exitType);
    SequencerTransition& SetPredicates(std::vector<StatePredicate> predicates);
    SequencerTransition& AddPredicates(StatePredicate predicate);
    SequencerTransition& SetIsDefault(bool isDefault);
    /// Suspending also makes the exit a rollback.
    SequencerTransition& SetShouldSuspendState(bool shouldSuspendState);
    SequencerTransition& SetTransitionViewIndex(int index);
    SequencerTransition& RemoveTransitionView() { return SetTransitionViewIndex(-1); }

    /// Fails into a skipped target, or one whose rewarded placement shows nothing at this level; then at the first
    /// predicate that answers false.
    bool CheckPredicates() const;
};

}  // namespace Inkvale::UiKit
