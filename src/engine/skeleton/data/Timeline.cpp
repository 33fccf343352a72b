/*
 * Samples the keys of a timeline and writes the result into the live bone or slot of a skeleton.
 * Reset puts the setup value back, while Apply starts from whatever value is there, so the order
 * in which timelines are applied matters when they drive the same property.
 */
#include "engine/skeleton/data/Timeline.h"

#include "engine/skeleton/Skeleton.h"

namespace Inkvale {
namespace {

using Keys = std::vector<Timeline::Key>;

Keys::const_iterator KeyAtOrBefore(const Keys& keys, float time) {
    // Of several keys at the same time the last one wins. Before the first key this gives the
    // first, so the keys must not be empty.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Timeline::Key::time);
    return next == keys.begin() ? next : next - 1;
}

Vector4 Sample(const Keys& keys, float time) {
    const auto from = KeyAtOrBefore(keys, time);
    const auto to = from + 1;
    // Also covers a time before the first key, where interpolating would run backwards.
    if (to == keys.end() || time <= from->time) return from->value;
    // The ease belongs to the later key. With keys at 1 and 3, time 2 gives 0.5 to the ease of the
    // key at 3.
    return LerpUnclamped(from->value, to->value, Evaluate(to->ease, InverseLerp(from->time, to->time, time)));
}

template <class T>
void Blend(T& value, const T& keyed, float weight) {
    // Full weight assigns the keyed value outright, free of rounding.
    value = weight < 1 ? LerpUnclamped(value, keyed, weight) : keyed;
}

}  // namespace

void Timeline::Reset(Skeleton& skeleton) const {
    // Looked up on call, because the target is an index into either bones or slots and the
    // property decides which.
    const auto bone = [&]() -> Bone& { return skeleton.Bones()[target]; };
    const auto slot = [&]() -> Slot& { return skeleton.Slots()[target]; };
    switch (property) {
        case Property::Move: bone().position = bone().Data().position; break;
        case Property::Rotate: bone().rotation = bone().Data().rotation; break;
        case Property::Scale: bone().scale = bone().Data().scale; break;
        case Property::Reach:
            if (const std::optional<BoneData::Reach>& reach = bone().Data().reach) bone().reachWeight = reach->weight;
            break;
        case Property::Color: slot().color = slot().Data().color; break;
        case Property::Alpha: slot().color.a = slot().Data().color.a; break;
        case Property::Show: slot().SetAttachment(slot().Data().attachmentName); break;
    }
}

void Timeline::Apply(Skeleton& skeleton, float time, float weight) const {
    const auto bone = [&]() -> Bone& { return skeleton.Bones()[target]; };
    const auto slot = [&]() -> Slot& { return skeleton.Slots()[target]; };
    const Vector4 value = Sample(keys, time);
    switch (property) {
        // With a setup x of 10, a key of 4 and a present x of 12, half weight moves x halfway to
        // 14, which is 13.
        case Property::Move: Blend(bone().position, bone().Data().position + Vector2(value), weight); break;
        case Property::Rotate: Blend(bone().rotation, bone().Data().rotation + value.x, weight); break;
        case Property::Scale: Blend(bone().scale, Vector2(value), weight); break;
        case Property::Reach: Blend(bone().reachWeight, value.x, weight); break;
        case Property::Color: Blend(slot().color, Color{value.x, value.y, value.z, value.w}, weight); break;
        case Property::Alpha: Blend(slot().color.a, value.x, weight); break;
        // A name cannot be blended, so the weight plays no part and the switch happens at the
        // key's time.
        case Property::Show: slot().SetAttachment(KeyAtOrBefore(keys, time)->attachmentName); break;
    }
}

}  // namespace Inkvale
