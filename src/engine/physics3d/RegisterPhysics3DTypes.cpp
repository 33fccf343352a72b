/*
 * Makes the 3D box collider known to the type registry by its name.
 */
#include "engine/RegisterEngineTypes.h"
#include "engine/base/TypeRegistry.h"
#include "engine/physics3d/BoxCollider3D.h"

namespace Inkvale {

void RegisterPhysics3DTypes() {
    TypeRegistry::Add<BoxCollider3D>("BoxCollider3D");
}

}  // namespace Inkvale
