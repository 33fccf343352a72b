#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/base/Object.h"
#include "uikit/flow/FlowTypes.h"
#include "uikit/flow/SequencerTransition.h"

namespace Inkvale {
class IAdvertisingManager;
}  // namespace Inkvale

namespace Inkvale::UiKit {

class FlowSequencer;
class IScreenSettings;
class ScreenStateEvents;

using TransitionList = std::vector<std::shared_ptr<SequencerTransition>>;

/// One step of a flow. It shows the screen of its template alias when entered, and closes when that screen hides.
class SequencerState : public Object {
public:
    SequencerState();

    Event<> OnEnterEvent;
    Event<> OnExitEvent;
    Event<> OnSuspendEvent;
    Event<> OnUnsuspendEvent;

    int StateId() const { return stateId; }
    const TransitionList& Transitions() const { return *transitions; }
    TransitionList& Transitions() { return *transitions; }

    bool IsExclusiveUI = true;
    bool IsSuspended = false;
    StateSkipType StateSkip = StateSkipType::None;
    StateExitType CurrentExitType = StateExitType::Exit;
    /// Empty: the state shows nothing.
    std::string TemplateAlias;
    /// A state leaves through its own sequencer; that holds its states for its whole life.
    FlowSequencer* Sequencer = nullptr;
    std::string StateAlias;
    /// Handed to the screen, which may keep a share of it.
    std::shared_ptr<IScreenSettings> Settings;

    /// Shows the interstitial that the settings name first, if one is ready.
    virtual void BeforeEnter(Callback<> callback);
    virtual void OnEnter();
    virtual void OnExit();
    virtual void OnSuspend();
    virtual void OnUnsuspend();

    /// After the interstitial that the settings name, if one is ready, the sequencer leaves the current state.
    void CloseState();
    /// Takes over the other's identity and its very list of transitions.
    void Copy(const SequencerState& state);

    /// With all the defaults, to be set up through its own setters.
    SequencerTransition& MakeTransition(SequencerState* state);
    SequencerState& GoesTo(SequencerState* state, StateExitType exitType, std::vector<StatePredicate> predicates = {});
    SequencerState& GoesTo(SequencerState* state, std::string transitionAlias, StateExitType exitType,
                           std::vector<StatePredicate> predicates = {});
    SequencerState& GoesTo(SequencerState* state, std::string transitionAlias,
                           std::vector<StatePredicate> predicates = {});
    SequencerState& GoesTo(SequencerState* state, int priority, std::vector<StatePredicate> predicates = {});
    SequencerState& GoesTo(SequencerState* state, int priority, StateExitType exitType,
                           std::vector<StatePredicate> predicates = {});
    SequencerState& GoesTo(SequencerState* state, std::vector<StatePredicate> predicates = {});
    /// The transition comes from the given state to this one.
    SequencerState& GoesAfter(SequencerState* state, StateExitType exitType,
                              std::vector<StatePredicate> predicates = {});
    SequencerState& GoesAfter(SequencerState* state, std::vector<StatePredicate> predicates = {});
    SequencerState& GoesAfterAnyState(std::string transitionAlias, StateExitType exitType,
                                      std::vector<StatePredicate> predicates = {});
    SequencerState& GoesAfterAnyState(std::string transitionAlias, std::vector<StatePredicate> predicates = {});

protected:
    IAdvertisingManager* AdvertisingManager();
    /// The notices of a new showing, whose hide closes the state.
    ScreenStateEvents& WatchNewShowing();
    /// The notices of the current showing; null before the first.
    std::shared_ptr<ScreenStateEvents> screenStateEvents;

private:
    SequencerState& Append(SequencerState& from, SequencerState* to, int priority, std::string alias,
                           StateExitType exitType, std::vector<StatePredicate> predicates);
    void ScreenStateEvents_OnHide();

    int stateId;
    std::shared_ptr<TransitionList> transitions = std::make_shared<TransitionList>();
};

}  // namespace Inkvale::UiKit
