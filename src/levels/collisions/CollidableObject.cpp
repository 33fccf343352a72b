/*
 * Reads the owner and the kind of a collider from content by field name.
 */
#include "levels/collisions/CollidableObject.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void CollidableObject::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("gameObjectReference", gameObjectReference);
    visit("type", type);
}

}  // namespace Inkvale
