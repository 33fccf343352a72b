#pragma once

#include "levels/finishers/SucceedLevelFinisher.h"

namespace Inkvale {

/// The end of a whole level: the first after-level offer that is due takes the place of the result screen.
class CompleteLevelFinisher final : public SucceedLevelFinisher {
    void Begin() override;
};

}  // namespace Inkvale
