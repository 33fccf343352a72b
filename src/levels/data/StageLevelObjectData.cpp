#include "levels/data/StageLevelObjectData.h"

#include "engine/base/Fields.h"

namespace Inkvale {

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
