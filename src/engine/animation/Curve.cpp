/*
 * Evaluates a value over time, either by a named ease or by cubic Hermite interpolation between
 * keys, and converts curves from and to JSON. Evaluation relies on the keys being in order of
 * time, which the constructor, `AddKey` and the reader each keep. The reader adds all points
 * first, then smooths the tangents, and last overrides them where a point brings its own or lies
 * between two others.
 */
#include "engine/animation/Curve.h"

#include <algorithm>

#include "engine/base/Fields.h"

namespace Inkvale {

Curve::Curve(std::vector<Key> keys) : keys(std::move(keys)) {
    // Stable, so that keys at the same time keep their given order, which decides the direction of
    // a jump.
    std::ranges::stable_sort(this->keys, {}, &Key::time);
}

Curve Curve::Constant(float value) {
    return Curve({Key{0, value}});
}

Curve Curve::Linear() {
    return Curve({Key{0, 0, 1, 1}, Key{1, 1, 1, 1}});
}

Curve Curve::SmoothStep() {
    return Curve({Key{0, 0}, Key{1, 1}});
}

Curve Curve::FromEase(Ease ease) {
    // The two keys stay so that `IsEmpty` and `EndTime` still answer; `Evaluate` does not look at
    // them while an ease is set.
    Curve curve = Linear();
    curve.ease = ease;
    return curve;
}

float Curve::Evaluate(float time) const {
    if (ease) return Inkvale::Evaluate(*ease, time);
    if (keys.empty()) return 0;
    if (time >= keys.back().time) return keys.back().value;
    // Written as a negation so that a NaN time also ends here.
    if (!(time > keys.front().time)) return keys.front().value;

    // The first key later than `time`, so `from.time <= time < next->time` and the span is above 0
    // even where keys share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    const Key& from = next[-1];
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float bend = from.outTangent * (1 - t) - next->inTangent * t;
    // On `Linear` at 0.25, `bend` is 0.75 - 0.25 = 0.5, and the sum is 0.15625 + 0.09375 = 0.25.
    return from.value + (next->value - from.value) * t * t * (3 - 2 * t) + span * t * (1 - t) * bend;
}

void Curve::AddKey(float time, float value) {
    // An ease would hide the new key, as `Evaluate` asks it first.
    ease.reset();
    keys.insert(std::ranges::upper_bound(keys, time, {}, &Key::time), {time, value});
}

void Curve::SmoothTangents() {
    if (keys.size() < 2) return;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // The end keys have one neighbour, so both slopes are the same there. Points (0, 0), (1,
        // 2), (2, 2) get tangents 2, 1, 0.
        const float before = SlopeAfter(i > 0 ? i - 1 : 0);
        const float after = SlopeAfter(std::min(i, keys.size() - 2));
        keys[i].inTangent = keys[i].outTangent = (before + after) / 2;
    }
}

float Curve::SlopeAfter(std::size_t index) const {
    const float span = keys[index + 1].time - keys[index].time;
    // Keys at the same time would divide by 0.
    return span > 0 ? (keys[index + 1].value - keys[index].value) / span : 0;
}

void FieldCodec<Curve>::Read(Curve& curve, const Json& json, FieldReader& reader) {
    curve = {};
    if (json.IsNull()) return;
    if (json.IsNumber()) {
        curve = Curve::Constant(json.AsFloat());
        return;
    }
    if (json.IsString()) {
        Ease ease = Ease::Unset;
        FieldCodec<Ease>::Read(ease, json, reader);
        curve = Curve::FromEase(ease);
        return;
    }

    const Json::Array& points = json.AsArray();
    for (const Json& point : points) {
        const Json::Array& numbers = point.AsArray();
        if (numbers.size() != 2 && numbers.size() != 4) reader.Fail("a key is [time, value] or [time, value, in, out]");
        if (!curve.IsEmpty() && numbers[0].AsFloat() < curve.EndTime())
            reader.Fail("the keys are not in order of time");
        curve.AddKey(numbers[0].AsFloat(), numbers[1].AsFloat());
    }
    curve.SmoothTangents();
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Points are in order and `AddKey` puts equal times last, so key `i` comes from point `i`.
        Curve::Key& key = curve.keys[i];
        if (const Json::Array& numbers = points[i].AsArray(); numbers.size() == 4) {
            key.inTangent = numbers[2].AsFloat();
            key.outTangent = numbers[3].AsFloat();
        } else if (i > 0 && i + 1 < points.size()) {
            // Limited so that the curve never swings past a point: a peak is the top, and a hold stays flat.
            const float before = curve.SlopeAfter(i - 1);
            const float after = curve.SlopeAfter(i);
            // The harmonic mean leans to the flatter side: slopes 1 and 3 give 1.5. A flat side or
            // a change of direction gives 0.
            key.inTangent = key.outTangent = before * after > 0 ? 2 * before * after / (before + after) : 0;
        }
    }
}

Json FieldCodec<Curve>::Write(const Curve& curve) {
    // Keys are written with their tangents, so reading them back does not smooth them anew.
    if (curve.ease) return EnumName(*curve.ease);
    Json json = Json::MakeArray();
    for (const Curve::Key& key : curve.keys) json.Push(Json::Array{key.time, key.value, key.inTangent, key.outTangent});
    return json;
}

}  // namespace Inkvale
