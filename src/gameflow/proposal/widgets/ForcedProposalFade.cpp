/*
 * Holds one replaceable look-up for the whole program; `Find` calls it afresh each time and falls
 * back to null.
 */
#include "gameflow/proposal/widgets/ForcedProposalFade.h"

#include "core/utils/LentFunction.h"

namespace Inkvale::ForcedProposalFade {
namespace {

using Lookup = LentFunction<struct FadeLookup, const FactorAnimation*()>;

}  // namespace

void Set(std::function<const FactorAnimation*()> find) {
    Lookup::Set(std::move(find));
}

const FactorAnimation* Find() {
    return Lookup::CallOr(nullptr);
}

}  // namespace Inkvale::ForcedProposalFade
