/*
 * Builds a stage record from an object's own record, and passes stage records to the visitor. The
 * result is a full copy, so later changes to the object's record do not reach it.
 */
#include "levels/data/StageLevelObjectData.h"

#include "engine/base/Fields.h"
#include "levels/data/LevelObjectData.h"

namespace Inkvale {

StageLevelObjectData StageLevelObjectData::From(const LevelObjectData& data) {
    // Members not named here keep their defaults: the object does not fall freely, and its
    // comeVelocity of 0 means the speed of the settings.
    return {.position = data.position,
            .rotation = data.rotation,
            .moveSettings = data.moveSettings,
            .jointsPoints = data.jointsPoints,
            .additionalInfo = data.additionalInfo};
}

void StageLevelObjectData::Fields(FieldVisitor& visit) {
    visit("isFreeFall", isFreeFall);
    visit("comeVelocity", comeVelocity);
    visit("position", position);
    visit("rotation", rotation);
    visit("moveSettings", moveSettings);
    visit("jointsPoints", jointsPoints);
    visit("additionalInfo", additionalInfo);
    visit("isLinkedObjectsPart", isLinkedObjectsPart);
}

}  // namespace Inkvale
