/*
 * Provides the scalar, vector and rotation helpers the engine builds on, with angles in degrees.
 * Many of them settle degenerate input, such as a zero length or an empty range, with a fixed
 * result instead of letting NaN spread. The scalar and vector overloads share templates, the
 * conversions to int all end in `FloorToInt`, and the signed angles end in `Heading`.
 */
#include "engine/base/Math.h"

#include <limits>

namespace Inkvale {
namespace {

template <class Vector>
Vector NormalizedOrZero(Vector vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector(0.0f);
}

template <class Value>
Value Approach(Value current, Value target, float maxDistance) {
    const float distance = glm::distance(current, target);
    // Returning the target itself avoids overshoot and rounding residue. The test for zero matters
    // when `maxDistance` is negative, where the division below would be 0 by 0.
    if (distance <= maxDistance || distance == 0.0f) return target;
    return current + (target - current) * (maxDistance / distance);
}

/// Rounding noise just below zero must read as 0, not as 360.
float ToPositiveDegrees(float radians) {
    const float degrees = radians * RadiansToDegrees;
    if (std::abs(degrees) < 1e-4f) return 0.0f;
    return degrees < 0.0f ? degrees + 360.0f : degrees;
}

}  // namespace

float InverseLerp(float from, float to, float value) {
    // The range may run downwards: from 10 to 0, the value 5 gives 0.5.
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

bool Approximately(float a, float b) {
    // The tolerance is a millionth of the larger magnitude. The smallest normal float is its
    // floor, without which 0 would not equal 0 under the strict comparison.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

int RoundToInt(float value) {
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return FloorToInt(std::nearbyint(value));
}

int FloorToInt(float value) {
    // Doubles, because a float cannot hold the highest int exactly and would round it up to 2^31,
    // which overflows in the cast.
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(std::floor(value), lowest, highest));
}

int CeilToInt(float value) {
    return FloorToInt(std::ceil(value));
}

float Sign(float value) {
    // Zero counts as positive, so the result is never 0.
    return value >= 0.0f ? 1.0f : -1.0f;
}

float Repeat(float value, float length) {
    // Wraps negative values upwards: -30 with length 360 gives -30 + 360 = 330. The clamp catches
    // rounding just outside the range, so the result can equal `length`.
    return length > 0.0f ? std::clamp(value - std::floor(value / length) * length, 0.0f, length) : 0.0f;
}

// The shorter way round, above -180 and up to 180: from 350 to 10, -340 wraps to 20; from 10 to
// 350, 340 becomes -20.
float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360.0f);
    return turn > 180.0f ? turn - 360.0f : turn;
}

float MoveTowards(float current, float target, float maxDistance) {
    return Approach(current, target, maxDistance);
}

Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
    return Approach(current, target, maxDistance);
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    return Approach(current, target, maxDistance);
}

Vector2 Normalized(Vector2 vector) {
    return NormalizedOrZero(vector);
}

Vector3 Normalized(Vector3 vector) {
    return NormalizedOrZero(vector);
}

Vector2 ClampLength(Vector2 vector, float maxLength) {
    return glm::length(vector) > maxLength ? Normalized(vector) * maxLength : vector;
}

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

float Angle(Vector2 from, Vector2 to) {
    return std::abs(SignedAngle(from, to));
}

float SignedAngle(Vector2 from, Vector2 to) {
    // Dot and cross are the cosine and sine of the angle, both scaled by the two lengths, so
    // `Heading` needs no normalizing. From (1, 0) to (0, 1) they are 0 and 1, giving 90.
    const Vector2 relative(glm::dot(from, to), Cross(from, to));
    // A zero vector can yield negative zeros, for which atan2 may return 180 degrees.
    return relative == Vector2(0.0f) ? 0.0f : Heading(relative);
}

float Heading(Vector2 direction) {
    return std::atan2(direction.y, direction.x) * RadiansToDegrees;
}

Vector2 Rotated(Vector2 vector, float degrees) {
    const float sine = std::sin(degrees * DegreesToRadians);
    const float cosine = std::cos(degrees * DegreesToRadians);
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

Quaternion FromEuler(Vector3 degrees) {
    // Products apply from right to left: z turns first, then x, then y. `ToEuler` relies on this
    // order.
    return glm::angleAxis(degrees.y * DegreesToRadians, Vector3(0, 1, 0)) *
           glm::angleAxis(degrees.x * DegreesToRadians, Vector3(1, 0, 0)) * RotationAboutZ(degrees.z);
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // The matrix is indexed by column, then row. The clamp keeps rounding past 1 from making asin
    // return NaN.
    const float sineX = std::clamp(-m[2][1], -1.0f, 1.0f);
    // Looking straight up or down, y and z turn about the same axis; y takes all of it.
    const bool isLocked = std::abs(sineX) > 0.99999f;
    // When locked upwards or downwards only one combined turn is left: x = 90, y = 30, z = 10
    // comes back as 90, 20, 0.
    const float y = isLocked ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]);
    const float z = isLocked ? 0.0f : std::atan2(m[0][1], m[1][1]);
    return {ToPositiveDegrees(std::asin(sineX)), ToPositiveDegrees(y), ToPositiveDegrees(z)};
}

Quaternion RotationAboutZ(float degrees) {
    return glm::angleAxis(degrees * DegreesToRadians, Vector3(0, 0, 1));
}

Quaternion LookRotation(Vector3 forward, Vector3 upwards) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3(0)) return {};
    Vector3 x = Normalized(glm::cross(upwards, z));
    if (x == Vector3(0)) {
        // Up lies along forward: take whichever axis is farthest from it.
        const Vector3 other = std::abs(z.x) < 0.9f ? Vector3(1, 0, 0) : Vector3(0, 0, 1);
        x = Normalized(glm::cross(other, z));
    }
    // Already of unit length, since z and x are perpendicular unit vectors. `upwards` thus only
    // sets the roll and need not be perpendicular to `forward`.
    const Vector3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

}  // namespace Inkvale
