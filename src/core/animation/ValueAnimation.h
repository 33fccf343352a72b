#pragma once

#include "core/animation/CommonAnimation.h"
#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace Inkvale {

/// An animation from one value to another.
template <class Value>
struct ValueAnimation : CommonAnimation {
    void Fields(FieldVisitor& visit);

    /// `handler` becomes the tween's id. Both values are copied now, so the record may be changed right after.
    Tween Play(Callback<Value> setter, TweenKey handler, Callback<> callback = nullptr, bool isReversed = false) const;

    void SetupData(const ValueAnimation& other);
    void SetupBeginValue(Value value) { beginValue = value; }
    void SetupEndValue(Value value) { endValue = value; }

    Value beginValue{};
    Value endValue{};
};

struct VectorAnimation : ValueAnimation<Vector3> {};
struct ColorAnimation : ValueAnimation<Color> {};

struct FactorAnimation : ValueAnimation<float> {
    void SetDelay(float value) { SetupDelay(value); }
};

}  // namespace Inkvale
