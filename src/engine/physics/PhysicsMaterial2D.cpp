/*
 * Names the two surface values to a visitor, friction before bounciness.
 */
#include "engine/physics/PhysicsMaterial2D.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void PhysicsMaterial2D::Fields(FieldVisitor& visit) {
    visit("friction", friction);
    visit("bounciness", bounciness);
}

}  // namespace Inkvale
