/*
 * Builds a Box2D revolute joint with optional limits and friction. The setters only drop the
 * solver's joint; the next `Sync` makes a new one with the same rest angle.
 */
#include "engine/physics/HingeJoint2D.h"

#include <box2d/b2_revolute_joint.h>

#include "engine/base/Fields.h"
#include "engine/physics/solver/SolverUnits.h"

namespace Inkvale {

void HingeJoint2D::Fields(FieldVisitor& visit) {
    Joint2D::Fields(visit);
    visit("limits", limits);
    visit("friction", friction);
}

void HingeJoint2D::SetLimits(float min, float max) {
    limits = Vector2(min, max);
    Release();
}

void HingeJoint2D::SetFriction(float torque) {
    friction = torque;
    Release();
}

b2Joint* HingeJoint2D::Create(const Ends& ends) {
    b2RevoluteJointDef definition;
    definition.localAnchorA = ToSolver(ends.connectedAnchor);
    definition.localAnchorB = ToSolver(ends.ownAnchor);
    definition.referenceAngle = ends.restRadians;
    // Friction is a motor whose target speed stays at Box2D's default of 0, so it brakes with up
    // to this torque.
    definition.enableMotor = friction > 0;
    // Torque holds a length squared, hence the factor twice.
    definition.maxMotorTorque = friction * MetresPerUnit * MetresPerUnit;
    if (limits) {
        definition.enableLimit = true;
        // Limits given the wrong way round work too: 30 and -30 allow -30 to 30.
        definition.lowerAngle = glm::radians(std::min(limits->x, limits->y));
        definition.upperAngle = glm::radians(std::max(limits->x, limits->y));
    }
    return Finish(definition, ends);
}

}  // namespace Inkvale
