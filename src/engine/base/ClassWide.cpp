#include "engine/base/ClassWide.h"

#include <vector>

#include "engine/base/Object.h"

namespace Inkvale {
namespace {

std::vector<void (*)()>& Resets() {
    static std::vector<void (*)()> resets;
    return resets;
}

}  // namespace

void AtClassWideReset(void (*reset)()) {
    Resets().push_back(reset);
}

void ResetClassWideState() {
    // A destructor may build state again; that joins the list and goes in its turn.
    while (!Resets().empty()) {
        const auto reset = Resets().back();
        Resets().pop_back();
        reset();
        Object::FreeDropped();
    }
}

}  // namespace Inkvale
