/*
 * Lists the three values that make up a kind of prop for the field visitor, and packs them into a
 * hash.
 */
#include "objects/physical/PhysicalLevelObjectData.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void PhysicalLevelObjectData::Fields(FieldVisitor& visit) {
    visit("type", type);
    visit("sizeType", sizeType);
    visit("shapeType", shapeType);
}

// Equal kinds give equal values: Wood, Small, Box is 1 | 2 | 4 = 7. Different kinds can share one,
// as Monolit, Small, Box also gives 7, so operator== must settle a match.
int PhysicalLevelObjectData::HashCode() const {
    return static_cast<int>(type) | static_cast<int>(sizeType) << 1 | static_cast<int>(shapeType) << 2;
}

}  // namespace Inkvale
