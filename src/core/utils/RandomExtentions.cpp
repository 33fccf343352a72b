/*
 * Draws normal numbers and weighted indices from one class-wide generator, whose first use seeds
 * it with bits drawn from the engine's. The pick over `DropWeight` entries turns their weights
 * into running sums and hands those to the pick over indices.
 */
#include "core/utils/RandomExtentions.h"

#include "engine/base/ClassWide.h"

namespace Inkvale {

namespace {

struct Generator {
    RandomGenerator randomizer{Random::Generator().NextBits()};
    std::optional<double> nextGauss;
};

/// Above 0, so that its logarithm exists.
double NextUnit() {
    // Of 64 random bits 53 are kept, as many as a double holds exactly; adding 1 makes the result
    // run from 2^-53 to 1 inclusive.
    return static_cast<double>((ClassWide<Generator>().randomizer.NextBits() >> 11) + 1) * 0x1p-53;
}

}  // namespace

double RandomExtentions::RandomGauss() {
    std::optional<double>& nextGauss = ClassWide<Generator>().nextGauss;
    if (nextGauss) {
        const double kept = *nextGauss;
        // Cleared before it is returned, so that the next call draws a fresh pair.
        nextGauss.reset();
        return kept;
    }
    // Box-Muller, which gives two numbers at a time.
    const double radius = std::sqrt(-2.0 * std::log(NextUnit()));
    const double angle = 2.0 * std::numbers::pi * NextUnit();
    nextGauss = radius * std::sin(angle);
    return radius * std::cos(angle);
}

int RandomExtentions::RandomWeight(std::span<const int> runningSums) {
    for (int i = 0; i < std::ssize(runningSums); ++i) {
        if (ClassWide<Generator>().randomizer.Range(0, runningSums.back() + 1) <= runningSums[i]) return i;
    }
    return NothingPicked;
}

int RandomExtentions::RandomWeight(std::span<const DropWeight> data) {
    // Weights 2, 3, 5 become sums 2, 5, 10. The temporary vector outlives the call, so the span
    // stays valid.
    const int index = RandomWeight(GetWeights(data, &DropWeight::weight));
    return index == NothingPicked ? NothingPicked : data[index].value;
}

}  // namespace Inkvale
