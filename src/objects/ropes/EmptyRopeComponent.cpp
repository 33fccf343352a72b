/*
 * Switches the gravity scale of a rope's segments as RopeCreateComponent reports that the rope was
 * laid or became empty. The segment list is copied when the rope is laid, so that the later event,
 * which carries only the rope, can still reach the segments.
 */
#include "objects/ropes/EmptyRopeComponent.h"

#include "engine/physics/Rigidbody2D.h"
#include "objects/ropes/Rope.h"
#include "objects/ropes/RopeCreateComponent.h"
#include "objects/ropes/RopeSegment.h"

namespace Inkvale {

void EmptyRopeComponent::Enable() {
    RopeCreateComponent::OnRopeGenerated.Add(this, &EmptyRopeComponent::Create_OnRopeGenerated);
    RopeCreateComponent::OnRopeBecomeEmpty.Add(this, &EmptyRopeComponent::Create_OnRopeBecomeEmpty);
}

void EmptyRopeComponent::Disable() {
    RopeCreateComponent::OnRopeGenerated.RemoveAll(this);
    RopeCreateComponent::OnRopeBecomeEmpty.RemoveAll(this);
}

void EmptyRopeComponent::SetGravityScale(float scale) const {
    // The last segment is listed twice and simply gets the same scale again.
    for (const RopeSegment* segment : ropeSegments) {
        if (segment) segment->MainRigidbody2D()->SetGravityScale(scale);
    }
}

void EmptyRopeComponent::Create_OnRopeGenerated(Rope* generatedRope, const Segments& segments) {
    if (generatedRope != rope) return;
    ropeSegments = segments;
    // A rope on a fixed point becomes empty right after this event, so there the empty scale
    // replaces this one.
    SetGravityScale(rope->DefaultSegmentsScale());
}

void EmptyRopeComponent::Create_OnRopeBecomeEmpty(Rope* emptyRope) {
    if (emptyRope == rope) SetGravityScale(emptySegmentsScale);
}

}  // namespace Inkvale
