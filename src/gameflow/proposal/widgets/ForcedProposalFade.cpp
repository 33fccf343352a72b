#include "gameflow/proposal/widgets/ForcedProposalFade.h"

namespace Inkvale::ForcedProposalFade {
namespace {

// Set once per process while the types are registered; not class-wide, since tests that boot the game again keep
// the types that they registered.
std::function<const FactorAnimation*()>& Lookup() {
    static std::function<const FactorAnimation*()> find;
    return find;
}

}  // namespace

void Set(std::function<const FactorAnimation*()> find) {
    Lookup() = std::move(find);
}

const FactorAnimation* Find() {
    return Lookup() ? Lookup()() : nullptr;
}

}  // namespace Inkvale::ForcedProposalFade
