#pragma once

#include <vector>

namespace Inkvale {

/// One entry of `RandomWeights`: a number of levels and the chance given to them.
struct LevelWeight {
    int levelsCount = 0;
    int chance = 0;
};

/// Odds for drawing levels. The reshuffle draws uniformly and reads none.
struct RandomWeights {
    std::vector<LevelWeight> weights;
};

}  // namespace Inkvale
