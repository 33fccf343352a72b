#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/animation/Ease.h"

namespace Inkvale {

class FieldReader;
class Json;
template <class T>
struct FieldCodec;

/// A value over time, through Hermite keys. Outside its keys it holds their end values; without keys it is 0.
/// In content it is a number, the name of an `Ease`, or a list of keys; see docs/content.md.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;

        bool operator==(const Key&) const = default;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys);

    static Curve Constant(float value);
    /// The straight line from (0, 0) to (1, 1).
    static Curve Linear();
    /// From (0, 0) to (1, 1) with flat ends: 3t² − 2t³.
    static Curve SmoothStep();
    /// From (0, 0) to (1, 1) along the ease.
    static Curve FromEase(Ease ease);

    float Evaluate(float time) const;
    bool IsEmpty() const { return keys.empty(); }
    /// In order of time.
    std::span<const Key> Keys() const { return keys; }
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

    /// Adds a key with flat tangents.
    void AddKey(float time, float value);
    /// Gives every key the mean of the slopes towards its neighbours.
    void SmoothTangents();

    bool operator==(const Curve&) const = default;

private:
    friend struct FieldCodec<Curve>;

    float SlopeAfter(std::size_t index) const;

    std::vector<Key> keys;
    /// When set, it shapes the way between the two keys in place of their tangents.
    std::optional<Ease> ease;
};

template <>
struct FieldCodec<Curve> {
    static void Read(Curve& curve, const Json& json, FieldReader& reader);
    static Json Write(const Curve& curve);
};

}  // namespace Inkvale
