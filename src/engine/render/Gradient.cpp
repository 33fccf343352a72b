/*
 * Samples colour and alpha from two independent key lists, and converts gradients from and to
 * content. Reading accepts short forms but turns each into the same timed keys, and writing gives
 * just the full object form.
 */
#include "engine/render/Gradient.h"

#include "engine/base/Fields.h"

namespace Inkvale {

namespace {

// Finds the neighbours of `time` in one pass, since keys may be unsorted. With alpha 0.2 at time 0
// and 0.6 at time 1, time 0.25 gives 0.3. Before the first or after the last key the nearest value
// holds, and an empty list gives the key type's default.
template <class Key, class Value>
Value Sample(const std::vector<Key>& keys, Value Key::*value, float time) {
    const Key* before = nullptr;
    const Key* after = nullptr;
    for (const Key& key : keys) {
        if (key.time <= time) {
            // Of keys at the same time, the last listed counts from that time on and the first
            // listed just before it, so two such keys make a hard step.
            if (!before || key.time >= before->time) before = &key;
        } else if (!after || key.time < after->time) {
            after = &key;
        }
    }
    if (before && after) return Lerp(before->*value, after->*value, InverseLerp(before->time, after->time, time));
    return before ? before->*value : after ? after->*value : Key{}.*value;
}

/// Calls `add(value, time)` for each key of a list.
template <class Value, class Add>
void ReadKeys(const Json::Array& keys, FieldReader& reader, Add add) {
    for (size_t i = 0; i < keys.size(); ++i) {
        const bool isTimed = keys[i].IsArray() && keys[i].AsArray().size() == 2;
        Value value{};
        FieldCodec<Value>::Read(value, isTimed ? keys[i].AsArray()[1] : keys[i], reader);
        // Untimed keys are spaced by index: three lie at 0, 0.5 and 1. The lower bound of 1 keeps
        // a single key at 0 instead of dividing by zero.
        add(value, isTimed ? keys[i].AsArray()[0].AsFloat() : float(i) / float(std::max<size_t>(keys.size() - 1, 1)));
    }
}

}  // namespace

Gradient Gradient::Between(Color start, Color end) {
    return {{{start.WithAlpha(1), 0}, {end.WithAlpha(1), 1}}, {{start.a, 0}, {end.a, 1}}};
}

Color Gradient::Evaluate(float time) const {
    return Sample(colorKeys, &ColorKey::color, time).WithAlpha(Sample(alphaKeys, &AlphaKey::alpha, time));
}

void FieldCodec<Gradient>::Read(Gradient& gradient, const Json& json, FieldReader& reader) {
    // The keys are appended below, so old ones must go first.
    gradient = {};
    const auto addColor = [&](Color color, float time) { gradient.colorKeys.push_back({color.WithAlpha(1), time}); };
    const auto addAlpha = [&](float alpha, float time) { gradient.alphaKeys.push_back({alpha, time}); };
    if (!json.IsObject()) {
        // A single colour is doubled into keys at 0 and 1, which equals what `Solid` makes.
        ReadKeys<Color>(json.IsArray() ? json.AsArray() : Json::Array{json, json}, reader,
                        [&](Color color, float time) {
                            addColor(color, time);
                            addAlpha(color.a, time);
                        });
        return;
    }
    for (const auto& [name, keys] : json.AsObject()) {
        if (name == "colors") {
            ReadKeys<Color>(keys.AsArray(), reader, addColor);
        } else if (name == "alphas") {
            ReadKeys<float>(keys.AsArray(), reader, addAlpha);
        } else {
            reader.Fail(fmt::format("a gradient has \"colors\" and \"alphas\", not \"{}\"", name));
        }
    }
}

// Times are written even where keys are evenly spaced, and the list order is kept.
Json FieldCodec<Gradient>::Write(const Gradient& gradient) {
    Json colors = Json::MakeArray(), alphas = Json::MakeArray();
    for (const auto& [color, time] : gradient.colorKeys) colors.Push(Json::Array{time, ToJson(color)});
    for (const auto& [alpha, time] : gradient.alphaKeys) alphas.Push(Json::Array{time, alpha});
    return Json::MakeObject({{"colors", colors}, {"alphas", alphas}});
}

}  // namespace Inkvale
