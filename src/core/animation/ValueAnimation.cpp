/*
 * Runs a tween from one value to another and hands the values to a setter. The type picks the
 * tween factory at compile time, and the common timing is applied afterwards in one place.
 */
#include "core/animation/ValueAnimation.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"

namespace Inkvale {

template <class Value>
void ValueAnimation<Value>::Fields(FieldVisitor& visit) {
    CommonAnimation::Fields(visit);
    visit("beginValue", beginValue);
    visit("endValue", endValue);
}

template <class Value>
Tween ValueAnimation<Value>::Play(Callback<Value> setter, TweenKey handler, Callback<> callback,
                                  bool isReversed) const {
    // Reversal swaps only the ends, so 0 to 1 plays as 1 to 0 with the same easing and delay.
    const Value from = isReversed ? endValue : beginValue;
    const Value to = isReversed ? beginValue : endValue;
    Tween tween;
    if constexpr (std::is_same_v<Value, Vector3>) {
        tween = Tweens::ToVector(from, to, duration, std::move(setter));
    } else if constexpr (std::is_same_v<Value, Color>) {
        tween = Tweens::ToColor(from, to, duration, std::move(setter));
    } else {
        // Takes whatever is neither a vector nor a colour, so another value type needs its own
        // branch unless it converts to a float.
        tween = Tweens::ToFloat(from, to, duration, std::move(setter));
    }
    return Configure(tween, handler, std::move(callback));
}

template <class Value>
void ValueAnimation<Value>::SetupData(const ValueAnimation& other) {
    CommonAnimation::SetupData(other);
    beginValue = other.beginValue;
    endValue = other.endValue;
}

// The template bodies are in this source, so a value type used elsewhere has to be instantiated
// here to link.
template struct ValueAnimation<Vector3>;
template struct ValueAnimation<Color>;
template struct ValueAnimation<float>;

}  // namespace Inkvale
