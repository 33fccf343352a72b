/*
 * Appends whole sequences to the end of a list, keeping their order, and tests lists for
 * emptiness.
 */
#pragma once

#include <iterator>

namespace Inkvale {

/// Work on linked lists.
class LinkedListExtensions {
public:
    static bool IsNullOrEmpty(const auto& list) { return list.empty(); }
    static void AddRangeAsLast(auto& list, const auto& sequence) {
        list.insert(list.end(), std::begin(sequence), std::end(sequence));
    }
};

}  // namespace Inkvale
