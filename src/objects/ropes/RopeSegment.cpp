/*
 * Ties one segment's joint to the body before it, in two stages. Initialize records the pose and
 * sets up the joint while it is off. Later Enable switches it on, and MarkAnchorAutoConfigurable
 * restores the recorded state.
 */
#include "objects/ropes/RopeSegment.h"

#include "engine/base/Fields.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Transform.h"

namespace Inkvale {

void RopeSegment::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("mainRigidbody2D", mainRigidbody2D);
    visit("joint", joint);
}

void RopeSegment::Initialize(Rigidbody2D* previousBody, Vector2 connectedAnchor) {
    previousRB = previousBody;
    connectedPosition = connectedAnchor;
    // The transform must already be in its final place, since this is the pose restored later.
    savedPos = transform->Position();
    savedRotation = transform->Rotation();

    joint->SetEnabled(false);
    joint->SetConnectedBody(previousRB);
    joint->SetConnectedAnchor(connectedPosition);
}

void RopeSegment::Enable() {
    joint->SetEnabled(true);
}

void RopeSegment::MarkAnchorAutoConfigurable() {
    // The body may have moved while its joint was off, so the pose goes back before the anchor is
    // worked out from it.
    transform->SetPosition(savedPos);
    transform->SetRotation(savedRotation);
    joint->SetConnectedBody(previousRB);
    joint->SetConnectedAnchor(connectedPosition);
    joint->SetAutoConfigureConnectedAnchor(true);
}

}  // namespace Inkvale
