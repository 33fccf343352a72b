/*
 * Presents each rocket's path and colour, and the list that holds the rockets, to a field visitor
 * by name.
 */
#include "targets/boss/rockets/RocketLaunchData.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void RocketLaunchData::Data::Fields(FieldVisitor& visit) {
    visit("trajectory", trajectory);
    visit("colorType", colorType);
}

void RocketLaunchData::Fields(FieldVisitor& visit) {
    visit("data", data);
}

}  // namespace Inkvale
