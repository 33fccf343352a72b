/*
 * Registers the fields of an outline point under the names used in saved data.
 */
#include "levels/monolith/PointData.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void PointData::Fields(FieldVisitor& visit) {
    visit("pointIndex", pointIndex);
    visit("pointPosition", pointPosition);
    visit("shapeTangentMode", shapeTangentMode);
}

}  // namespace Inkvale
