#pragma once

#include <memory>
#include <vector>

#include "levels/finishers/ILevelEndOffer.h"

namespace Inkvale {

/// The offers that may follow a whole level, in the order of their priorities: the lowest is asked first, and the
/// first that is available is shown. Offers of equal priority keep the order of registration.
namespace LevelEndOffers {

void Add(int priority, std::shared_ptr<ILevelEndOffer> offer);
void Clear();
/// Every offer, in the order in which they are asked.
std::vector<std::shared_ptr<ILevelEndOffer>> All();
/// The first offer that is available for `mode`, asked in order until one is; none when no offer is.
std::shared_ptr<ILevelEndOffer> FindAvailable(GameMode mode);

}  // namespace LevelEndOffers

}  // namespace Inkvale
