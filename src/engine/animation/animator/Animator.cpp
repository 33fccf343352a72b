/*
 * Runs a controller's state machine for one object. AnimatorList steps the enabled animators in
 * the frame phase for them, and Update can also be called by hand. Run repeats small rounds that
 * enter a state, take a transition, or advance the clip, pose the bindings and send events, until
 * neither time nor changes are left. The parameter values, the current state and the bindings are
 * the animator's own, but are indexed by the vectors of the shared controller. Callbacks may call
 * back in, so the loops compare `resets` to notice that the state they were working on is gone.
 */
#include "engine/animation/animator/Animator.h"

#include <algorithm>
#include <limits>

#include "engine/animation/animator/AnimatorController.h"
#include "engine/animation/animator/IClipEventReceiver.h"
#include "engine/base/ClassWide.h"
#include "engine/base/Fields.h"
#include "engine/base/FrameLoop.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace Inkvale {

template <>
struct FieldCodec<Animator::ControllerField> {
    static void Read(Animator::ControllerField& field, const Json& json, FieldReader&) {
        // An object in place becomes a controller of this animator's own; a string is looked up
        // among the assets, and null means none.
        if (json.IsObject()) {
            field.shared = Make<AnimatorController>();
            field.shared->Read(json);
        } else {
            field.shared = json.IsNull() ? nullptr : Share(&Assets::Require<AnimatorController>(json.AsString()));
        }
    }
    static Json Write(const Animator::ControllerField& field) {
        return field.shared ? Json(field.shared->Path()) : Json();
    }
};

namespace {

/// States of no length that lead to each other would otherwise hold up the frame for ever.
constexpr int mostChangesPerUpdate = 64;
/// So would an animator whose first event enables it anew.
constexpr std::size_t mostNewcomers = 1024;

/// Updates the enabled animators.
class AnimatorList final : public Object {
public:
    AnimatorList() { FrameLoop::On(FramePhase::Animators).Add(this, &AnimatorList::Update); }

    void Add(Animator* animator) { animators.emplace_back(animator); }
    void Remove(Animator* animator) {
        // The slot is emptied, not erased, because Remove can run from a callback inside Update,
        // where erasing would shift later animators past the index and skip them.
        std::ranges::replace_if(
            animators, [&](Animator* listed) { return listed == animator; }, nullptr);
    }

private:
    void Update() {
        // One enabled by another's callback is posed in this frame too, or it would be drawn once as authored.
        const std::size_t earlier = animators.size();
        // The size is read anew each round because callbacks may append. With 3 animators at the
        // start, one enabled by the second lands at index 3 and is still reached.
        for (std::size_t i = 0; i < std::min(animators.size(), earlier + mostNewcomers); ++i) {
            Animator* animator = animators[i];
            if (animator == nullptr) continue;
            const float seconds = animator->RunsUnscaled() ? Time::UnscaledDeltaTime() : Time::DeltaTime();
            // A newcomer gets 0 seconds: it enters its state and poses, but its clip does not move
            // on yet.
            animator->Update(i < earlier ? seconds : 0);
        }
        std::erase_if(animators, [](const Ref<Animator>& animator) { return !animator; });
    }

    std::vector<Ref<Animator>> animators;
};

}  // namespace

void Animator::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("controller", controller);
    visit("unscaled", isUnscaled);
    visit("keepState", keepsStateOnDisable);
}

void Animator::CheckContent() {
    if (!Controller()) return;
    for (const AnimationChannel& channel : Controller()->channels) {
        const Transform* object = channel.FindObject(*transform);
        // An optional channel without an object passes here, and its binding later stays without a
        // target.
        if (object == nullptr && !channel.isOptional)
            throw ContentError(fmt::format("there is no \"{}\" to animate", channel.path));
        if (object != nullptr && !ChannelBinding::CanDrive(*object, channel.property))
            throw ContentError(fmt::format("\"{}\" has no colour to animate", object->Name()));
    }
    for (const AnimatorState& state : Controller()->states) {
        for (const AnimatorState::ClipEvent& event : state.events) {
            if (!IsAnswered(event.method))
                throw ContentError(
                    fmt::format("no component answers the event \"{}\" of \"{}\"", event.method, state.name));
        }
    }
    for (const StateBehaviour& behaviour : Behaviours())
        behaviour.instance->CheckContent(*this, Controller()->states[behaviour.state]);
}

void Animator::OnEnable() {
    ClassWide<AnimatorList>().Add(this);
}

void Animator::OnDisable() {
    ClassWide<AnimatorList>().Remove(this);
    // Reset leaves the bindings alone, so the objects keep their last pose until the next update
    // enters the default state, which then applies at full weight.
    if (!keepsStateOnDisable) Reset();
}

void Animator::SetController(AnimatorController* value) {
    if (value == Controller()) return;
    // Must come before the bindings are cleared, since they hold the values to go back to. A
    // weight of 1 restores them at once.
    for (ChannelBinding& binding : bindings) binding.Release(1);
    bindings.clear();
    // Behaviours() builds new instances when this list is empty, so clearing it is what ties them
    // to the new controller.
    behaviours.clear();
    controller.shared = Share(value);
    Reset();
}

void Animator::Reset() {
    // Empty values stand for the controller's defaults, so clearing is enough to restore them.
    values.clear();
    current.reset();
    requested.reset();
    // Tells a Run, Enter or SendEventsUpTo further up the stack that its state no longer counts.
    ++resets;
}

bool Animator::RunsUnscaled() const {
    return isUnscaled || (Controller() && Controller()->isUnscaled);
}

void Animator::SetTrigger(AnimatorKey name) {
    // The growing count doubles as the order of setting: triggers stored as 4 and 7 are used 4
    // first. Setting a trigger again before it is used moves it to the back.
    SetParameter(name, ++setCount);
}

void Animator::ResetTrigger(AnimatorKey name) {
    SetParameter(name, 0);
}

void Animator::SetBool(AnimatorKey name, bool value) {
    SetParameter(name, value);
}

bool Animator::GetBool(AnimatorKey name) const {
    const auto parameter = Controller() ? Controller()->FindParameter(name) : std::nullopt;
    return parameter && ValueOf(*parameter) != 0;
}

void Animator::SetParameter(AnimatorKey name, std::uint64_t value) {
    const auto index = Controller() ? Controller()->FindParameter(name) : std::nullopt;
    if (!index) return;
    // The defaults are copied at the first write, so that one changed parameter does not lose the
    // others their defaults. Until then ValueOf reads them from the controller.
    if (values.empty())
        for (const AnimatorParameter& parameter : Controller()->parameters) values.push_back(parameter.defaultValue);
    values[*index] = value;
}

std::uint64_t Animator::ValueOf(std::size_t parameter) const {
    return values.empty() ? Controller()->parameters[parameter].defaultValue : values[parameter];
}

std::vector<std::string> Animator::TriggerNames() const {
    std::vector<std::string> names;
    if (!Controller()) return names;
    for (const AnimatorParameter& parameter : Controller()->parameters)
        if (parameter.isTrigger) names.push_back(parameter.name);
    return names;
}

void Animator::Play(AnimatorKey state) {
    // A later request replaces one still waiting, but an unknown name leaves the waiting one in
    // place.
    if (const auto index = Controller() ? Controller()->FindState(state) : std::nullopt) requested = index;
}

bool Animator::IsInState(AnimatorKey state) const {
    return current && Controller()->states[*current].key == state;
}

// Creates the instances at first need, one for each name in each state, so two states naming the
// same class do not share one.
const std::vector<Animator::StateBehaviour>& Animator::Behaviours() {
    if (!behaviours.empty() || !Controller()) return behaviours;
    for (std::size_t state = 0; state < Controller()->states.size(); ++state) {
        for (const std::string& name : Controller()->states[state].behaviours) {
            // Neither the lookup nor the cast is checked here; both rely on RequireBehaviour
            // having accepted the name when the controller was read.
            const std::shared_ptr<Object> instance = TypeRegistry::MakeShared(*TypeRegistry::Find(name));
            behaviours.push_back({state, std::static_pointer_cast<StateMachineBehaviour>(instance)});
        }
    }
    return behaviours;
}

void Animator::Update(float seconds) {
    // Called from one of its own callbacks, the update that is under way picks the change up.
    if (!Controller() || !sceneObject->IsActiveInHierarchy() || isUpdating) return;
    isUpdating = true;
    RunGuarded([&] { Run(seconds); });
    isUpdating = false;
}

// Each round makes at most one change of state and hands the time left over to the next round.
// `resetsBefore` covers the whole update, `resetsNow` below just the pose and events of one round.
void Animator::Run(float seconds) {
    const unsigned resetsBefore = resets;
    for (int change = 0; change < mostChangesPerUpdate; ++change) {
        // A callback that hid and showed the object again has started it over.
        if (!Controller() || !sceneObject->IsActiveInHierarchy()) return;
        // The time left belonged to the run that was reset; the new one starts at its beginning.
        if (resets != resetsBefore) seconds = 0;

        // Comes before the transitions, so a request wins over a pending trigger. The round after
        // it looks at transitions before any posing, so a state can be left again without being
        // shown.
        if (requested || !current) {
            Enter(std::exchange(requested, std::nullopt).value_or(Controller()->defaultState));
            continue;
        }
        const AnimatorState& state = Controller()->states[*current];
        if (const AnimatorTransition* transition = ChooseTransition()) {
            // Only triggers are used up; bools keep their value. `values` cannot be empty when a
            // trigger is among the conditions, because a trigger holds only after SetParameter has
            // filled it.
            for (const AnimatorTransition::Condition& condition : transition->conditions)
                if (Controller()->parameters[condition.parameter].isTrigger) values[condition.parameter] = 0;
            // The trigger is spent even when the state does not start anew, or the next round
            // would choose the same transition again.
            if (transition->to != current || state.restarts) Enter(transition->to);
            continue;
        }

        // With a length of 1, a time of 0.9 and 0.25 seconds, 0.1 is left. A clip that goes on
        // takes 0.1 now and carries 0.15 into the next round; one that just ends takes all 0.25
        // into `blendTime`, so a blend longer than its clip still completes.
        const float left = state.length - time;
        const bool reachesEnd = seconds >= left;
        time = reachesEnd ? state.length : time + seconds;
        const bool goesOn = reachesEnd && (state.loops || state.next);
        blendTime += goesOn ? left : seconds;
        seconds = goesOn ? seconds - left : 0;

        const unsigned resetsNow = resets;
        Pose();
        const std::size_t eventsBefore = nextEvent;
        // Events follow the pose, so their receivers find the object as it looks at that time. If
        // posing caused a reset, the events of the old state are dropped.
        if (resets == resetsNow) SendEventsUpTo(time);
        if (resets != resetsNow) continue;
        if (goesOn && state.next) {
            Enter(*state.next);
        } else if (goesOn) {
            // Looping does not go through Enter: no exit or enter is announced and the blend runs
            // on. Only the clip and its events begin again.
            time = 0;
            nextEvent = 0;
        } else if (nextEvent == eventsBefore) {
            // The update ends when no time is carried on and no event was sent. After events there
            // is another round with 0 seconds, so a trigger or Play from their callbacks acts in
            // this same update.
            return;
        }
    }
}

// The transition with the earliest set trigger wins. Those on bools alone count as latest of all,
// so they lose to a trigger. Among equals the first considered stays, which puts the state's own
// transitions before those from any state.
const AnimatorTransition* Animator::ChooseTransition() const {
    constexpr std::uint64_t withoutTrigger = std::numeric_limits<std::uint64_t>::max();
    const AnimatorTransition* chosen = nullptr;
    std::uint64_t chosenAge = withoutTrigger;
    const auto consider = [&](const AnimatorTransition& transition) {
        std::uint64_t age = withoutTrigger;
        for (const AnimatorTransition::Condition& condition : transition.conditions) {
            const std::uint64_t value = ValueOf(condition.parameter);
            // Leaves the lambda: one failed condition rules the transition out.
            if ((value != 0) != condition.value) return;
            if (Controller()->parameters[condition.parameter].isTrigger) age = std::min(age, value);
        }
        // A bool stays set, so a transition on bools to the current state would otherwise fit
        // again in every round.
        if (age == withoutTrigger && transition.to == current) return;
        if (chosen != nullptr && age >= chosenAge) return;
        chosen = &transition;
        chosenAge = age;
    };
    std::ranges::for_each(CurrentState().transitions, consider);
    std::ranges::for_each(Controller()->fromAnyState, consider);
    return chosen;
}

const AnimatorState& Animator::CurrentState() const {
    if (!current) throw std::logic_error("The animator is in no state");
    return Controller()->states[*current];
}

void Animator::Enter(std::size_t state) {
    // All fields are set before the callbacks, so even OnStateExit already finds the new state
    // current and may call Play. Entering the current state anew announces both its exit and its
    // enter.
    const std::optional<std::size_t> previous = std::exchange(current, state);
    time = 0;
    // With no state before, there is no pose to blend from.
    blendTime = previous ? 0 : Controller()->states[state].blend;
    nextEvent = 0;
    isPoseFinal = false;
    for (ChannelBinding& binding : bindings) binding.BeginState();

    const unsigned resetsBefore = resets;
    if (previous) Notify(*previous, &StateMachineBehaviour::OnStateExit);
    // If the exit callback caused a reset, this state is no longer current and must not be
    // announced.
    if (resets == resetsBefore) Notify(state, &StateMachineBehaviour::OnStateEnter);
}

void Animator::Notify(std::size_t state, void (StateMachineBehaviour::*notice)(Animator*)) {
    const AnimatorController* owner = Controller();
    // A callback may swap the controller, which empties `behaviours`. Comparing the owner first
    // stops the loop before the new controller's instances are told of an old state index.
    for (std::size_t i = 0; owner == Controller() && i < Behaviours().size(); ++i)
        if (behaviours[i].state == state) RunGuarded([&] { (*behaviours[i].instance.*notice)(this); });
}

void Animator::SendEventsUpTo(float clipTime) {
    const unsigned resetsBefore = resets;
    const std::vector<AnimatorState::ClipEvent>& events = CurrentState().events;
    // The reset check must stay first, since `events` belongs to a controller that a callback may
    // have let go. An event exactly at `clipTime` is sent, so one at the end of the clip is not
    // missed.
    while (resets == resetsBefore && nextEvent < events.size() && events[nextEvent].time <= clipTime) {
        // Moves on before sending, so the same event is not sent twice.
        const AnimatorState::ClipEvent& event = events[nextEvent++];
        if (!Send(event.method, &event.argument))
            Log::Fault("No component of \"{}\" answers the clip event \"{}\"", Name(), event.method);
    }
}

bool Animator::Send(std::string_view method, const std::string* argument) const {
    ClipCall call(method, argument);
    // Every receiver gets the call, even after one has answered. IsAnswered comes through here as
    // well, with a null argument.
    for (const Ref<IClipEventReceiver>& receiver : GetComponents<IClipEventReceiver>())
        RunGuarded([&] { receiver->ClipMethods(call); });
    return call.IsAnswered();
}

void Animator::Pose() {
    // A finished clip writes nothing more, so that code can move what it left.
    if (isPoseFinal) return;
    const AnimatorState& state = CurrentState();
    // One binding for each channel, in the controller's order, so that index i fits both
    // `bindings` and the tracks of a state. They are made at the first pose, not when the animator
    // is enabled.
    if (bindings.empty())
        for (const AnimationChannel& channel : Controller()->channels) bindings.emplace_back(channel, *transform);

    // Halfway through a blend of 0.4 seconds, at 0.2, OutQuad gives a weight of 0.75. A blend of 0
    // skips the division.
    const float weight = state.blend > 0 ? Evaluate(Ease::OutQuad, blendTime / state.blend) : 1;
    // The exact comparison works because Run assigns `state.length` itself to `time` at the end of
    // the clip.
    isPoseFinal = weight == 1 && time == state.length && !state.loops;
    // Activating an object runs its code, which may swap the controller and so empty the bindings.
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        if (const std::optional<AnimationTrack>& track = state.tracks[i])
            bindings[i].Drive(track->Evaluate(time), weight);
        else if (!state.keepsPose)
            bindings[i].Release(weight);
    }
}

}  // namespace Inkvale
