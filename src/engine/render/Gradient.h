#pragma once

#include <vector>

#include "engine/base/Color.h"

namespace Inkvale {

class FieldReader;
class Json;
template <class T>
struct FieldCodec;

/// A colour over a time from 0 to 1, with separate keys for colour and alpha. Keys stay in the order given, which need
/// not be that of their times; without any it is opaque white.
///
/// In content: one colour; a list of colours, evenly spaced, or of `[time, colour]`; or
/// `{"colors": [[time, colour], ...], "alphas": [[time, alpha], ...]}`.
struct Gradient {
    struct ColorKey {
        /// Its alpha has no effect.
        Color color;
        float time = 0;
        bool operator==(const ColorKey&) const = default;
    };

    struct AlphaKey {
        float alpha = 1;
        float time = 0;
        bool operator==(const AlphaKey&) const = default;
    };

    static Gradient Solid(Color color) { return Between(color, color); }
    static Gradient Between(Color start, Color end);

    Color Evaluate(float time) const;
    bool operator==(const Gradient&) const = default;

    std::vector<ColorKey> colorKeys;
    std::vector<AlphaKey> alphaKeys;
};

template <>
struct FieldCodec<Gradient> {
    static void Read(Gradient& gradient, const Json& json, FieldReader& reader);
    static Json Write(const Gradient& gradient);
};

}  // namespace Inkvale
