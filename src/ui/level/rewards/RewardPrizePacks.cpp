#include "ui/level/rewards/RewardPrizePacks.h"

namespace Inkvale::RewardPrizePacks {
namespace {

// Set once per process while the types are registered; not class-wide, since tests that boot the game again keep
// the types that they registered.
std::function<Packs()>& Lookup() {
    static std::function<Packs()> find;
    return find;
}

}  // namespace

void Set(std::function<Packs()> find) {
    Lookup() = std::move(find);
}

Packs Find() {
    return Lookup() ? Lookup()() : Packs{};
}

}  // namespace Inkvale::RewardPrizePacks
