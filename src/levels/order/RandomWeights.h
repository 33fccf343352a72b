#pragma once

#include <vector>

namespace Inkvale {

struct LevelWeight {
    int levelsCount = 0;
    int chance = 0;
};

/// Odds for drawing levels. The reshuffle draws uniformly and reads none.
struct RandomWeights {
    std::vector<LevelWeight> weights;
};

}  // namespace Inkvale
