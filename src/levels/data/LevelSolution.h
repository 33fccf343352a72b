#pragma once

#include <optional>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/Math.h"

namespace Inkvale {

/// A way to win a level, stored beside it under the same name. Only tools and tests read it.
class LevelSolution final : public Asset {
public:
    /// Its parts happen in this order. Points are in the world.
    struct Step {
        void Fields(FieldVisitor& visit);

        /// Waits until this boss or bonus stage takes touches.
        std::optional<int> stage;
        float wait = 0;
        std::vector<Vector2> draw;
        std::optional<Vector2> aim;
    };

    static std::string PathOf(std::string_view title);

    void Fields(FieldVisitor& visit) override;
    /// Of all strokes together.
    float DrawnLength() const;

    std::vector<Step> steps;
};

}  // namespace Inkvale
