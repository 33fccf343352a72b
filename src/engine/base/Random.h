#pragma once

#include <cstdint>

#include "engine/base/Math.h"

namespace Inkvale {

/// A seedable generator that gives the same numbers on every machine.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 1) : state(seed) {}

    std::uint64_t NextBits();
    /// From `min` up to but excluding `max`; `min` when they are equal.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    float Value() { return Range(0.0f, 1.0f); }
    Vector2 InsideUnitCircle();

private:
    std::uint64_t state;
};

/// The game's one generator. What is only for show (particles) uses its own, so that drawing cannot change a run.
namespace Random {

RandomGenerator& Generator();
void Seed(std::uint64_t seed);
int Range(int min, int max);
float Range(float min, float max);
float Value();

}  // namespace Random
}  // namespace Inkvale
