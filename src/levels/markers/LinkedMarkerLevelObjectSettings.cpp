/*
 * Binds the speed limit for linked props to its key in the asset.
 */
#include "levels/markers/LinkedMarkerLevelObjectSettings.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void LinkedMarkerLevelObjectSettings::Fields(FieldVisitor& visit) {
    visit("physicalObjectsVelocityThreshold", physicalObjectsVelocityThreshold);
}

}  // namespace Inkvale
