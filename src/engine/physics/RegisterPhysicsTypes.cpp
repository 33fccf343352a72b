/*
 * Enters the concrete colliders, joints, body and settings of the physics module in the type
 * registry, each under its class name.
 */
#include "engine/RegisterEngineTypes.h"
#include "engine/base/TypeRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Inkvale {

// `Joint2D` has no entry, being abstract: only its concrete kinds can be made. A further kind
// needs a line of its own here to be registered.
void RegisterPhysicsTypes() {
    TypeRegistry::Add<BoxCollider2D>("BoxCollider2D");
    TypeRegistry::Add<CircleCollider2D>("CircleCollider2D");
    TypeRegistry::Add<EdgeCollider2D>("EdgeCollider2D");
    TypeRegistry::Add<FixedJoint2D>("FixedJoint2D");
    TypeRegistry::Add<HingeJoint2D>("HingeJoint2D");
    TypeRegistry::Add<PhysicsSettings>("PhysicsSettings");
    TypeRegistry::Add<PolygonCollider2D>("PolygonCollider2D");
    TypeRegistry::Add<Rigidbody2D>("Rigidbody2D");
}

}  // namespace Inkvale
