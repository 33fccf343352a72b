#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"

/// Whatever can be animated travels as four numbers, so that one piece of code interpolates all of it.
namespace Inkvale::Packed {

inline Vector4 From(float value) {
    return {value, 0, 0, 0};
}
inline Vector4 From(Vector2 value) {
    return {value, 0, 0};
}
inline Vector4 From(Vector3 value) {
    return {value, 0};
}
inline Vector4 From(Color value) {
    return {value.r, value.g, value.b, value.a};
}

template <class T>
T To(const Vector4& packed) {
    if constexpr (std::is_same_v<T, float>)
        return packed.x;
    else if constexpr (std::is_same_v<T, Color>)
        return {packed.x, packed.y, packed.z, packed.w};
    else
        return T(packed);
}

}  // namespace Inkvale::Packed
