/*
 * Keeps the gates in one shared list sorted by order and gives callers a copy of it.
 */
#include "pets/tutorial/PetLessonGates.h"

#include <algorithm>

#include "engine/base/ClassWide.h"

namespace Inkvale::PetLessonGates {
namespace {

std::vector<Gate>& Entries() {
    return ClassWide<std::vector<Gate>>();
}

}  // namespace

void Add(int order, TutorialType trial, std::function<int()> openingLevel) {
    auto& entries = Entries();
    // The search lands behind equal orders: adding 20, 10, 10 leaves the first 10, the second 10,
    // then 20.
    const auto after = std::ranges::upper_bound(entries, order, {}, &Gate::order);
    entries.insert(after, {trial, std::move(openingLevel), order});
}

void Clear() {
    Entries().clear();
}

std::vector<Gate> Gates() {
    return Entries();
}

}  // namespace Inkvale::PetLessonGates
