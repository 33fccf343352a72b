/*
 * Logs a body's velocity on request, or on each fixed update while tracking is switched on. The
 * object must carry a Rigidbody2D, since the text is built straight from it.
 */
#include "levels/physics/Rigidbody2DInfo.h"

#include "engine/base/Fields.h"
#include "engine/base/Log.h"
#include "engine/physics/Rigidbody2D.h"

namespace Inkvale {

void Rigidbody2DInfo::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("needEveryFrameTracking", needEveryFrameTracking);
}

Ref<Rigidbody2D> Rigidbody2DInfo::Body() {
    // Looked up on first use and kept; an empty reference is looked up again.
    if (!body) body = GetComponent<Rigidbody2D>();
    return body;
}

void Rigidbody2DInfo::PrintVelocity() {
    Log::Info("{0} velocity: {1}", Name(), VelocityText());
}

void Rigidbody2DInfo::FixedUpdate() {
    if (needEveryFrameTracking) Log::Info("{0} velocity on {1} frame: {2}", Name(), trackFrame, VelocityText());
    // Counts tracked steps from 0 and starts over once tracking has been off for a step.
    trackFrame = needEveryFrameTracking ? trackFrame + 1 : 0;
}

std::string Rigidbody2DInfo::VelocityText() {
    const Vector2 velocity = Body()->Velocity();
    return fmt::format("({:.2f}, {:.2f})", velocity.x, velocity.y);
}

}  // namespace Inkvale
