/*
 * Enters each box in the instance list that Raycast walks, and exposes its centre and size as
 * fields.
 */
#include "engine/physics3d/BoxCollider3D.h"

#include "engine/base/Fields.h"
#include "engine/render/InstanceList.h"

namespace Inkvale {

BoxCollider3D::BoxCollider3D() {
    InstanceList<BoxCollider3D>::Add(this);
}

void BoxCollider3D::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("center", center);
    visit("size", size);
}

}  // namespace Inkvale
