#include "pets/tutorial/PetLessonGates.h"

#include "engine/base/ClassWide.h"

namespace Inkvale::PetLessonGates {
namespace {

std::vector<Gate>& Entries() {
    return ClassWide<std::vector<Gate>>();
}

}  // namespace

void Add(TutorialType trial, std::function<int()> openingLevel) {
    Entries().push_back({trial, std::move(openingLevel)});
}

void Clear() {
    Entries().clear();
}

std::vector<Gate> Gates() {
    return Entries();
}

}  // namespace Inkvale::PetLessonGates
