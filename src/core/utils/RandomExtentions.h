#pragma once

#include <algorithm>
#include <ranges>
#include <span>
#include <vector>

#include "engine/base/Fields.h"
#include "engine/base/Random.h"

namespace Inkvale {

/// Normal numbers and weighted picks, from a generator of their own that is seeded from the engine's.
class RandomExtentions {
public:
    struct DropWeight {
        void Fields(FieldVisitor& visit) {
            visit("value", value);
            visit("weight", weight);
        }

        int value = 0;
        int weight = 0;
    };

    /// What a pick over nothing gives.
    static constexpr int NothingPicked = std::numeric_limits<int>::min();

    static double RandomGauss();
    static double RandomGauss(float sigma) { return RandomGauss() * sigma; }
    static double RandomGauss(float mu, float sigma) { return RandomGauss() * sigma + mu; }

    /// The running sums of the entries' weights.
    template <class Entries, class GetWeight>
    static std::vector<int> GetWeights(const Entries& entries, GetWeight weight) {
        std::vector<int> sums;
        sums.reserve(std::ranges::size(entries));
        for (const auto& entry : entries) sums.push_back((sums.empty() ? 0 : sums.back()) + std::invoke(weight, entry));
        return sums;
    }

    /// An index. Every entry gets a draw of its own, which favours the early ones and lets a weight of 0 win too.
    static int RandomWeight(std::span<const int> runningSums);
    /// The picked entry's value.
    static int RandomWeight(std::span<const DropWeight> data);

    /// Up to so many different items; fewer when five draws for each run out.
    template <class T>
    static std::vector<T> GetRandomItems(const std::vector<T>& list, int count) {
        if (count >= std::ssize(list)) return list;
        std::vector<T> items;
        for (int draws = 5 * count; draws > 0 && std::ssize(items) < count; --draws) {
            const T& item = list[Random::Range(0, static_cast<int>(list.size()))];
            if (std::ranges::find(items, item) == items.end()) items.push_back(item);
        }
        return items;
    }
};

}  // namespace Inkvale
