#pragma once

#include "engine/base/Math.h"

namespace Inkvale {

class FieldReader;
class Json;
template <class T>
struct FieldCodec;

/// Distances inwards from the four edges of a rectangle. In content it is `all`, `[sides, top and bottom]` or
/// `[left, top, right, bottom]`.
struct Insets {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    Vector2 Low() const { return {left, bottom}; }
    Vector2 High() const { return {right, top}; }
    Vector2 Total() const { return Low() + High(); }
};

template <>
struct FieldCodec<Insets> {
    static void Read(Insets& insets, const Json& json, FieldReader& reader);
    static Json Write(const Insets& insets);
};

}  // namespace Inkvale
