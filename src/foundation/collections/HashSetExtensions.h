/*
 * Thin wrappers over the standard set calls, plus access to an element by its position in
 * iteration order.
 */
#pragma once

#include <iterator>
#include <unordered_set>

namespace Inkvale {

template <class T>
using HashSet_Flash = std::unordered_set<T>;

/// Work on sets.
class HashSetExtensions {
public:
    static bool IsNullOrEmpty(const auto& set) { return set.empty(); }
    static void AddIfNotContains(auto& set, const auto& item) { set.insert(item); }
    // Insertion skips values the set already holds, so duplicates in the sequence do no harm.
    static void AddRange(auto& set, const auto& sequence) { set.insert(std::begin(sequence), std::end(sequence)); }
    static void AddRangeIfNotContains(auto& set, const auto& sequence) { AddRange(set, sequence); }

    /// A default-made element for an index outside the set.
    template <class Set>
    static typename Set::value_type ItemAtIndexLinear(const Set& set, int index) {
        // Walks from the first element, so the cost grows with the index. The order of an
        // unordered set is unspecified and may change after an insertion.
        return index >= 0 && index < std::ssize(set) ? *std::next(set.begin(), index) : typename Set::value_type{};
    }
};

}  // namespace Inkvale
