#pragma once

#include <deque>
#include <vector>

namespace Inkvale {

/// Picks numbers at random, but none again until `stackSize` other picks have followed it.
class StackRandomizer {
public:
    /// The candidates are `count` consecutive numbers, at least one.
    StackRandomizer(int count, int stackSize) : StackRandomizer(0, count, stackSize) {}
    StackRandomizer(int startValue, int count, int stackSize);

    int GetRandomIndex();

private:
    int stackSize;
    std::vector<int> objects;
    std::deque<int> stack;
    std::vector<int> copyArray;
};

}  // namespace Inkvale
