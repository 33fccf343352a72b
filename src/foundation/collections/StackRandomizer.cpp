/*
 * Draws from the candidates that are not among the latest picks, which wait in a queue with the
 * oldest at the front.
 */
#include "foundation/collections/StackRandomizer.h"

#include "foundation/collections/ArrayExtension.h"

namespace Inkvale {

// Capped so that one candidate stays free: a count of 3 with a stackSize of 5 gives 2.
StackRandomizer::StackRandomizer(int startValue, int count, int stackSize) : stackSize(std::min(stackSize, count - 1)) {
    ArrayExtension::InitWith(
        objects, [&](int index) { return startValue + index; }, count);
}

int StackRandomizer::GetRandomIndex() {
    copyArray = objects;
    std::erase_if(copyArray, [&](int value) { return ArrayExtension::Contains(stack, value); });
    const int pick = ArrayExtension::RandomObject(copyArray);
    stack.push_back(pick);
    // With a limit of 0 the new pick leaves at once and may repeat.
    if (std::ssize(stack) > stackSize) stack.pop_front();
    return pick;
}

}  // namespace Inkvale
