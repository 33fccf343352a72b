/*
 * Turns the JSON of one channel into timed keys and samples them. ParseValue packs the value of a
 * property into a Vector4, so that Evaluate can mix keys without knowing the property. Parse
 * either throws or leaves at least one key, with times that never fall; EndTime and the search in
 * Evaluate rely on both.
 */
#include "engine/animation/animator/AnimationTrack.h"

#include <algorithm>

#include "engine/animation/Packed.h"
#include "engine/base/Fields.h"

namespace Inkvale {
namespace {

Vector4 ParseValue(const Json& json, AnimatedProperty property) {
    switch (property) {
        case AnimatedProperty::Active: return Packed::From(json.AsBool() ? 1.f : 0.f);
        case AnimatedProperty::Alpha: return Packed::From(json.AsFloat());
        case AnimatedProperty::Color: return Packed::From(FromJson<Color>(json));
        case AnimatedProperty::Rotation:
            // A bare number turns about the third axis alone.
            if (json.IsNumber()) return {0, 0, json.AsFloat(), 0};
            break;
        case AnimatedProperty::Scale: {
            Vector3 scale(1);
            ReadJson(scale, json);
            return Packed::From(scale);
        }
        case AnimatedProperty::Position:
        case AnimatedProperty::Offset: break;
    }
    return Packed::From(FromJson<Vector3>(json));
}

}  // namespace

AnimationTrack AnimationTrack::Parse(const Json& json, AnimatedProperty property) {
    AnimationTrack track;
    track.isStepped = property == AnimatedProperty::Active;
    // The first element decides: [0, 10, 0] is one constant value, held as a single key at time 0,
    // while [[0, 1], [0.5, 2]] is a list of keys.
    if (!json.IsArray() || json.AsArray().empty() || !json.AsArray().front().IsArray()) {
        track.keys.push_back({.value = ParseValue(json, property)});
        return track;
    }
    for (const Json& element : json.AsArray()) {
        const Json::Array& parts = element.AsArray();
        if (parts.size() < 2 || parts.size() > 3) throw ContentError("a key is [time, value] or [time, value, ease]");
        Key key{parts[0].AsFloat(), ParseValue(parts[1], property)};
        if (parts.size() == 3) ReadJson(key.ease, parts[2], ReadOptions::Content());
        // Equal times pass, so two keys at 0.5 make a jump there.
        if (!track.keys.empty() && key.time < track.EndTime()) throw ContentError("the keys are not in order of time");
        track.keys.push_back(key);
    }
    return track;
}

Vector4 AnimationTrack::Evaluate(float time) const {
    // Finds the first key later than `time`. With keys at 0, 1 and 2, time 1 gives the key at 2
    // and mixes from the one at 1. The two times thus always differ in the mix below. Outside the
    // keys, the nearest one holds.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& from = next[-1];
    if (next == keys.end() || isStepped) return from.value;
    return LerpUnclamped(from.value, next->value,
                         Inkvale::Evaluate(next->ease, InverseLerp(from.time, next->time, time)));
}

}  // namespace Inkvale
