/*
 * Builds a Box2D weld joint from the anchors and the rest angle that `Joint2D` has worked out.
 */
#include "engine/physics/FixedJoint2D.h"

#include <box2d/b2_weld_joint.h>

#include "engine/physics/solver/SolverUnits.h"

namespace Inkvale {

b2Joint* FixedJoint2D::Create(const Ends& ends) {
    b2WeldJointDef definition;
    definition.localAnchorA = ToSolver(ends.connectedAnchor);
    definition.localAnchorB = ToSolver(ends.ownAnchor);
    definition.referenceAngle = ends.restRadians;
    return Finish(definition, ends);
}

}  // namespace Inkvale
