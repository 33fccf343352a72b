/*
 * Registers offers in one shared list sorted by priority, and finds the first of them that is
 * available for a mode.
 */
#include "levels/finishers/LevelEndOffers.h"

#include "engine/base/ClassWide.h"
#include "levels/finishers/PriorityList.h"

namespace Inkvale::LevelEndOffers {
namespace {

PriorityList<ILevelEndOffer>& Offers() {
    return ClassWide<PriorityList<ILevelEndOffer>>();
}

}  // namespace

void Add(int priority, std::shared_ptr<ILevelEndOffer> offer) {
    Offers().Add(priority, std::move(offer));
}

void Clear() {
    Offers().Clear();
}

std::vector<std::shared_ptr<ILevelEndOffer>> All() {
    return Offers().Items();
}

// The walk runs over a copy, so an offer added or cleared meanwhile counts from the next call on.
std::shared_ptr<ILevelEndOffer> FindAvailable(GameMode mode) {
    for (const auto& offer : Offers().Items()) {
        if (offer->IsAvailable(mode)) return offer;
    }
    return nullptr;
}

}  // namespace Inkvale::LevelEndOffers
