#pragma once

#include <memory>

#include "levels/finishers/ILevelEndOffer.h"
#include "levels/finishers/SucceedLevelFinisher.h"

namespace Inkvale {

/// The end of a whole level: the first after-level offer that is due takes the place of the result screen.
class CompleteLevelFinisher final : public SucceedLevelFinisher {
public:
    /// Chooses the offer by the counters that the level has not yet advanced; the routes only where none is due.
    void Plan() override;

private:
    void Begin() override;

    std::shared_ptr<ILevelEndOffer> offer;
    bool isPlanned = false;
};

}  // namespace Inkvale
