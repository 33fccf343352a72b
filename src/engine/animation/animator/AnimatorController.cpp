/*
 * Reads a controller from JSON and turns its names into indices, which is what animators work
 * with. Read lists the bools and all states first, then ReadState fills the states one by one,
 * while ParseTransition adds triggers and AddTrack adds channels as they turn up. This order
 * matters: a state may lead to a later one, and a bool not yet listed would be taken for a
 * trigger. Content that does not fit raises `ContentError`.
 */
#include "engine/animation/animator/AnimatorController.h"

#include <algorithm>
#include <sstream>

#include "engine/animation/animator/StateMachineBehaviour.h"
#include "engine/base/Fields.h"

namespace Inkvale {
namespace {

template <class Named>
std::optional<std::size_t> IndexOf(const std::vector<Named>& list, AnimatorKey key) {
    const auto found = std::ranges::find(list, key, &Named::key);
    return found != list.end() ? std::optional<std::size_t>(found - list.begin()) : std::nullopt;
}

/// The time "end" is the end of the clip, however long that turns out to be.
AnimatorState::ClipEvent ParseEvent(const Json& json, float clipLength) {
    const Json::Array& parts = json.AsArray();
    if (parts.size() < 2 || parts.size() > 3) throw ContentError("an event is [time, method] or [time, method, text]");
    return {parts[0] == "end" ? clipLength : parts[0].AsFloat(), parts[1].AsString(),
            parts.size() == 3 ? parts[2].AsString() : ""};
}

void RequireBehaviour(const std::string& name) {
    const TypeRegistry::Entry* entry = TypeRegistry::Find(name);
    // Creates an instance just to test its class, since Animator::Behaviours casts without a
    // check.
    if (entry == nullptr || dynamic_cast<StateMachineBehaviour*>(entry->create().get()) == nullptr)
        throw ContentError(fmt::format("unknown state behaviour \"{}\"", name));
}

}  // namespace

void AnimatorController::Read(const Json& json) {
    FieldReader reader(ReadOptions::Content());
    std::string defaultName;
    OrderedMap<std::string, bool> bools;
    OrderedMap<std::string, Json> authored;
    reader.ReadRecord(json, [&](FieldVisitor& visit) {
        visit("unscaled", isUnscaled);
        visit("default", defaultName);
        visit("bools", bools);
        visit("states", authored);
    });

    // These are the only parameters that are not triggers.
    for (const auto& [name, value] : bools) parameters.push_back({name, name, false, value});
    // A null takes away an inherited state.
    for (const auto& [name, state] : authored)
        if (!state.IsNull()) states.push_back({.name = name, .key = name});
    if (states.empty()) throw ContentError("an animator needs a state");
    // Without a name, `defaultState` stays 0, the first state that is not null.
    if (!defaultName.empty()) defaultState = RequireState(defaultName);

    for (std::size_t i = 0; i < states.size(); ++i) {
        const FieldReader::Place place(reader, states[i].name);
        reader.Locate([&] { ReadState(i, authored.At(states[i].name), reader); });
    }
    // A state's tracks reach only as far as the channels it added or used itself. If the first
    // state uses one channel and the second adds two, the first grows from 1 to 3 here, with two
    // empty; Animator::Pose reads a track for each channel.
    for (AnimatorState& state : states) state.tracks.resize(channels.size());
}

void AnimatorController::ReadState(std::size_t index, const Json& json, FieldReader& reader) {
    // The reference holds because `states` no longer grows at this point.
    AnimatorState& state = states[index];
    Json when;
    std::string next;
    OrderedMap<std::string, std::string> on;
    OrderedMap<std::string, Json> tracks;
    std::vector<Json> events;
    reader.ReadRecord(json, [&](FieldVisitor& visit) {
        visit("when", when);
        visit("on", on);
        visit("next", next);
        visit("tracks", tracks);
        visit("events", events);
        visit("length", state.length);
        visit("loop", state.loops);
        visit("blend", state.blend);
        visit("keepPose", state.keepsPose);
        visit("restart", state.restarts);
        visit("behaviours", state.behaviours);
    });

    // "go" and ["go"] mean the same. Each string of the list becomes a transition of its own, so
    // any of them suffices, while the words within one must all hold.
    if (when.IsString()) when = Json::Array(1, when);
    if (!when.IsNull())
        for (const Json& conditions : when.AsArray())
            fromAnyState.push_back(ParseTransition(conditions.AsString(), index));
    // An entry with an empty target is dropped.
    for (const auto& [conditions, to] : on)
        if (!to.empty()) state.transitions.push_back(ParseTransition(conditions, RequireState(to)));
    if (!next.empty()) state.next = RequireState(next);
    for (const std::string& behaviour : state.behaviours) RequireBehaviour(behaviour);

    for (const auto& [channel, keys] : tracks) {
        const FieldReader::Place place(reader, channel);
        if (!keys.IsNull()) reader.Locate([&, &channel = channel, &keys = keys] { AddTrack(state, channel, keys); });
    }
    // Needs two passes, after the tracks have set their length. With tracks up to 1.5 and an event
    // at 2, this pass makes the length 2, counting "end" as 0; the next then places "end" at 2.
    for (const Json& event : events) state.length = std::max(state.length, ParseEvent(event, 0).time);
    for (const Json& event : events) state.events.push_back(ParseEvent(event, state.length));
    // SendEventsUpTo stops at the first event that is still to come, so they must be in order. A
    // stable sort keeps events of equal time as written.
    std::ranges::stable_sort(state.events, {}, &AnimatorState::ClipEvent::time);
    // A loop of no length would use up no time in Animator::Run, and a "next" would be followed
    // there instead of looping.
    if (state.loops && (state.next || state.length <= 0))
        throw ContentError("a loop needs a length and has no \"next\"");
}

void AnimatorController::AddTrack(AnimatorState& state, std::string_view channelName, const Json& keys) {
    const AnimationChannel channel = AnimationChannel::Parse(channelName);
    // States that animate the same property of the same path share a channel. The comparison
    // leaves out `isOptional`, so the first one read settles it.
    const std::size_t index = std::ranges::find(channels, channel) - channels.begin();
    if (index == channels.size()) channels.push_back(channel);
    state.tracks.resize(channels.size());
    const AnimationTrack& track = state.tracks[index].emplace(AnimationTrack::Parse(keys, channel.property));
    // An authored length is a minimum: 1 becomes 1.5 when the last key is at 1.5.
    state.length = std::max(state.length, track.EndTime());
}

// Splits at white space: "attack !grounded" needs the trigger "attack" set and the bool "grounded"
// clear.
AnimatorTransition AnimatorController::ParseTransition(std::string_view conditions, std::size_t to) {
    AnimatorTransition transition{.to = to};
    std::istringstream words{std::string(conditions)};
    for (std::string name; words >> name;) {
        const bool isNegated = name.starts_with('!');
        if (isNegated) name.erase(0, 1);
        std::optional<std::size_t> found = FindParameter(name);
        // A name not listed so far becomes a new trigger, so a misspelt bool is not reported
        // unless it is negated.
        if (!found) {
            found = parameters.size();
            parameters.push_back({name, name});
        }
        const std::size_t parameter = *found;
        if (isNegated && parameters[parameter].isTrigger)
            throw ContentError(fmt::format("\"{}\" is not among the \"bools\"", name));
        transition.conditions.push_back({parameter, !isNegated});
    }
    // With no conditions it would fit in every round of an update.
    if (transition.conditions.empty()) throw ContentError("a transition needs a trigger or a bool");
    return transition;
}

std::optional<std::size_t> AnimatorController::FindState(AnimatorKey key) const {
    return IndexOf(states, key);
}

std::optional<std::size_t> AnimatorController::FindParameter(AnimatorKey key) const {
    return IndexOf(parameters, key);
}

std::size_t AnimatorController::RequireState(std::string_view name) const {
    if (const auto index = FindState(name)) return *index;
    throw ContentError(fmt::format("there is no state \"{}\"", name));
}

}  // namespace Inkvale
