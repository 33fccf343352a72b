/*
 * Names the fields of a solution and its steps for the visitor, builds the path it is stored
 * under, and measures its strokes.
 */
#include "levels/data/LevelSolution.h"

#include "engine/base/Fields.h"
#include "levels/repository/LevelsContainer.h"

namespace Inkvale {

void LevelSolution::Step::Fields(FieldVisitor& visit) {
    visit("stage", stage);
    visit("wait", wait);
    visit("draw", draw);
    visit("aim", aim);
}

std::string LevelSolution::PathOf(std::string_view title) {
    return fmt::format("{}/Solutions/{}", LevelsContainer::ResourcePath, title);
}

void LevelSolution::Fields(FieldVisitor& visit) {
    visit("steps", steps);
}

float LevelSolution::DrawnLength() const {
    float length = 0;
    for (const Step& step : steps) {
        // Starts at the second point, so a stroke of one point or none adds 0. Points (0,0),
        // (3,0), (3,4) add 3 + 4 = 7. The gap between two steps is not counted.
        for (std::size_t i = 1; i < step.draw.size(); ++i) length += glm::distance(step.draw[i - 1], step.draw[i]);
    }
    return length;
}

}  // namespace Inkvale
