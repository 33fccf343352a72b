/*
 * Holds one replaceable look-up for the prize packs and answers with four null links until one is
 * set.
 */
#include "ui/level/rewards/RewardPrizePacks.h"

#include "core/utils/LentFunction.h"

namespace Inkvale::RewardPrizePacks {
namespace {

using Lookup = LentFunction<struct PacksLookup, Packs()>;

}  // namespace

void Set(std::function<Packs()> find) {
    Lookup::Set(std::move(find));
}

Packs Find() {
    return Lookup::CallOr(Packs{});
}

}  // namespace Inkvale::RewardPrizePacks
