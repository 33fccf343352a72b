/*
 * Passes one object's record to the visitor, including its nested stage and bonus records.
 */
#include "levels/data/LevelObjectData.h"

namespace Inkvale {

void LevelObjectData::Fields(FieldVisitor& visit) {
    visit("index", index);
    visit("position", position);
    visit("rotation", rotation);
    visit("isLockZ", isLockZ);
    visit("moveSettings", moveSettings);
    visit("jointsPoints", jointsPoints);
    // Goes through as plain text: the JSON inside is parsed only by ReadInfo, so a mistake in it
    // does not show here.
    visit("additionalInfo", additionalInfo);
    visit("colorsInfo", colorsInfo);
    visit("isLinkedObjectsPart", isLinkedObjectsPart);
    visit("createdStageIndex", createdStageIndex);
    visit("shouldPlayEffectsOnPush", shouldPlayEffectsOnPush);
    visit("stageData", stageData);
    visit("bonusData", bonusData);
}

}  // namespace Inkvale
