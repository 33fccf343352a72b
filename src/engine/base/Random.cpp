/*
 * Turns a 64-bit state into integers, floats and points, with free functions that share one
 * generator. Each draw advances the state, so the order of calls decides what later callers get.
 */
#include "engine/base/Random.h"

#include "engine/base/ClassWide.h"

namespace Inkvale {

// SplitMix64.
std::uint64_t RandomGenerator::NextBits() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int RandomGenerator::Range(int min, int max) {
    if (min == max) return min;
    // In 64 bits, since the distance between two ints can overflow an int.
    const std::int64_t span = std::int64_t{max} - min;
    const auto offset = static_cast<std::int64_t>(NextBits() % static_cast<std::uint64_t>(std::abs(span)));
    // With the bounds reversed it counts down: `Range(5, 2)` gives 5, 4 or 3.
    return static_cast<int>(span > 0 ? min + offset : min - offset);
}

float RandomGenerator::Range(float min, float max) {
    // The top 24 bits fit a float exactly, and dividing by their largest value lets both ends
    // occur.
    constexpr float largest = (1 << 24) - 1;
    return std::lerp(min, max, static_cast<float>(NextBits() >> 40) / largest);
}

Vector2 RandomGenerator::InsideUnitCircle() {
    // The root spreads points evenly by area: a quarter of them fall within radius 0.5.
    const float radius = std::sqrt(Value());
    return Rotated({radius, 0.0f}, Range(0.0f, 360.0f));
}

RandomGenerator& Random::Generator() {
    return ClassWide<RandomGenerator>();
}

void Random::Seed(std::uint64_t seed) {
    Generator() = RandomGenerator(seed);
}

int Random::Range(int min, int max) {
    return Generator().Range(min, max);
}

float Random::Range(float min, float max) {
    return Generator().Range(min, max);
}

float Random::Value() {
    return Generator().Value();
}

}  // namespace Inkvale
