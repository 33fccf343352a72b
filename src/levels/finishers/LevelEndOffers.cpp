#include "levels/finishers/LevelEndOffers.h"

#include <algorithm>
#include <vector>

#include "engine/base/ClassWide.h"

namespace Inkvale::LevelEndOffers {
namespace {

struct Entry {
    int priority = 0;
    std::shared_ptr<ILevelEndOffer> offer;
};

std::vector<Entry>& Entries() {
    return ClassWide<std::vector<Entry>>();
}

}  // namespace

void Add(int priority, std::shared_ptr<ILevelEndOffer> offer) {
    std::vector<Entry>& entries = Entries();
    entries.insert(std::ranges::upper_bound(entries, priority, {}, &Entry::priority),
                   Entry{priority, std::move(offer)});
}

void Clear() {
    Entries().clear();
}

std::shared_ptr<ILevelEndOffer> FindAvailable(GameMode mode) {
    for (const Entry& entry : Entries()) {
        if (entry.offer->IsAvailable(mode)) return entry.offer;
    }
    return nullptr;
}

}  // namespace Inkvale::LevelEndOffers
