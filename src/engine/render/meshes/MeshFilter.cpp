/*
 * Adds the mesh reference to the fields that Component already visits.
 */
#include "engine/render/meshes/MeshFilter.h"

#include "engine/base/Fields.h"
#include "engine/render/meshes/Mesh.h"

namespace Inkvale {

void MeshFilter::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("mesh", mesh);
}

}  // namespace Inkvale
