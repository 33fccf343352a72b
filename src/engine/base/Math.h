#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Vectors are glm's, zero when default-constructed. Angles are in degrees, counter-clockwise.
namespace Inkvale {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float DegreesToRadians = Pi / 180.0f;
inline constexpr float RadiansToDegrees = 180.0f / Pi;

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
bool Approximately(float a, float b);
/// Rounds half to even.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);
/// 1 for zero and above, otherwise -1.
float Sign(float value);
/// Wraps into 0..length.
float Repeat(float value, float length);
/// The shortest turn, in -180..180.
float DeltaAngle(float from, float to);
float MoveTowards(float current, float target, float maxDistance);
Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);

/// Of length 1; zero for a vector too short to have a direction.
Vector2 Normalized(Vector2 vector);
Vector3 Normalized(Vector3 vector);
Vector2 ClampLength(Vector2 vector, float maxLength);
float Cross(Vector2 a, Vector2 b);
/// The angle between two directions, in 0..180; 0 when either is zero.
float Angle(Vector2 from, Vector2 to);
float SignedAngle(Vector2 from, Vector2 to);
/// The angle of a direction from the x axis, in -180..180.
float Heading(Vector2 direction);
Vector2 Rotated(Vector2 vector, float degrees);

/// Turns about z, then x, then y.
Quaternion FromEuler(Vector3 degrees);
/// Each angle in 0..360.
Vector3 ToEuler(Quaternion rotation);
Quaternion RotationAboutZ(float degrees);
/// The turn that points the z axis along `forward` and the y axis as near to `upwards` as it can. Without a forward
/// direction it is no turn; where the two are parallel, any up that is square to `forward` serves.
Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3(0, 1, 0));

}  // namespace Inkvale
