/*
 * Registers the path settings under their saved names and measures the path's length in the plane.
 */
#include "levels/model/LevelObjectMoveSettings.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void LevelObjectMoveSettings::Fields(FieldVisitor& visit) {
    visit("path", path);
    visit("delayBetweenPoints", delayBetweenPoints);
    visit("totalMoveDuration", totalMoveDuration);
    visit("isCycled", isCycled);
}

float LevelObjectMoveSettings::TotalPathDistance() const {
    float distance = 0;
    for (size_t i = 1; i < path.size(); ++i) distance += glm::distance(Vector2(path[i - 1]), Vector2(path[i]));
    // The CanMove() test keeps back() and front() off an empty path. A cycled (0,0), (3,4) gives 5
    // + 5 = 10.
    if (isCycled && CanMove()) distance += glm::distance(Vector2(path.back()), Vector2(path.front()));
    return distance;
}

}  // namespace Inkvale
