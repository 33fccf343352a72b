/*
 * Converts between two- and three-component vectors and changes them one component at a time.
 * Mixed operations convert one operand first; the flips go through the setters, and the
 * three-component comparison and clamp build on the two-component ones. No state is kept.
 */
#pragma once

#include "engine/base/Math.h"
#include "foundation/math/NumericExtension.h"

namespace Inkvale {

/// Component-wise work on vectors. Each returns a new vector.
class VectorExtension {
public:
    static Vector2 ToVector2(Vector3 p) { return {p.x, p.y}; }
    static Vector3 ToVector3(Vector2 p) { return {p.x, p.y, 0}; }

    // The two-component operand is raised with z 0, so z of p comes through unchanged: (1, 2, 3)
    // plus (4, 5) gives (5, 7, 3).
    static Vector3 Add(Vector3 p, Vector2 q) { return p + ToVector3(q); }
    static Vector3 Sub(Vector3 p, Vector2 q) { return p - ToVector3(q); }
    // Here the operand is cut down instead, so z of q has no effect.
    static Vector2 Add(Vector2 p, Vector3 q) { return p + ToVector2(q); }
    static Vector2 Sub(Vector2 p, Vector3 q) { return p - ToVector2(q); }

    static Vector3 Translate(Vector3 p, float dx, float dy, float dz) { return p + Vector3(dx, dy, dz); }
    static Vector3 Translate(Vector3 p, Vector3 offset) { return p + offset; }
    static Vector3 Translate(Vector3 p, Vector2 offset) { return Add(p, offset); }
    static Vector2 Translate(Vector2 p, float dx, float dy) { return p + Vector2(dx, dy); }
    static Vector2 Translate(Vector2 p, Vector2 offset) { return p + offset; }
    // A flat point has no z to add to, so dz becomes the z of the result.
    static Vector3 Translate(Vector2 p, float dx, float dy, float dz) { return {p.x + dx, p.y + dy, dz}; }

    static Vector3 SetX(Vector3 p, float x) { return {x, p.y, p.z}; }
    static Vector3 SetY(Vector3 p, float y) { return {p.x, y, p.z}; }
    static Vector3 SetZ(Vector3 p, float z) { return {p.x, p.y, z}; }
    static Vector2 SetX(Vector2 p, float x) { return {x, p.y}; }
    static Vector2 SetY(Vector2 p, float y) { return {p.x, y}; }

    static Vector3 FlipX(Vector3 p) { return SetX(p, -p.x); }
    static Vector3 FlipY(Vector3 p) { return SetY(p, -p.y); }
    static Vector3 FlipZ(Vector3 p) { return SetZ(p, -p.z); }
    static Vector2 FlipX(Vector2 p) { return SetX(p, -p.x); }
    static Vector2 FlipY(Vector2 p) { return SetY(p, -p.y); }

    /// Whether every component differs by less than epsilon.
    static bool CompareTo(Vector2 a, Vector2 b, float epsilon) {
        // The test is strict: a difference equal to epsilon fails, so an epsilon of 0 rejects even
        // equal vectors.
        return std::abs(a.x - b.x) < epsilon && std::abs(a.y - b.y) < epsilon;
    }
    static bool CompareTo(Vector3 a, Vector3 b, float epsilon) {
        return CompareTo(ToVector2(a), ToVector2(b), epsilon) && std::abs(a.z - b.z) < epsilon;
    }

    static Vector2 Clamp(Vector2 p, float min, float max) {
        return {NumericExtension::Clamp(p.x, min, max), NumericExtension::Clamp(p.y, min, max)};
    }
    static Vector3 Clamp(Vector3 p, float min, float max) {
        // ToVector3 leaves z at 0, so SetZ must put the clamped z back.
        return SetZ(ToVector3(Clamp(ToVector2(p), min, max)), NumericExtension::Clamp(p.z, min, max));
    }
};

}  // namespace Inkvale
