/*
 * Starts a curve renderer when its rope is laid, and schedules the segments' joints to be switched
 * on. Stop undoes both, and runs when the rope is destroyed or this component is disabled. Each
 * laid rope gets a new curve renderer built from its own segments.
 */
#include "objects/ropes/RopeRendererComponent.h"

#include <utility>

#include "engine/render/lines/LineRenderer.h"
#include "foundation/scheduling/Scheduler.h"
#include "objects/ropes/Rope.h"
#include "objects/ropes/RopeCreateComponent.h"
#include "objects/ropes/RopeSegment.h"

namespace Inkvale {

namespace {

void ActivateJoints(const RopeComponent::Segments& segments) {
    for (std::size_t i = 0; i < segments.size(); ++i) {
        segments[i]->Enable();
        // The first segment is left where PutFirstSegmentOnHook has just moved it; its remembered
        // pose is one step away. The doubled last entry repeats the same settings.
        if (i > 0) segments[i]->MarkAnchorAutoConfigurable();
    }
}

}  // namespace

RopeRendererComponent::RopeRendererComponent(LineRenderer* lineRenderer) : lineRenderer(lineRenderer) {}

void RopeRendererComponent::Enable() {
    RopeCreateComponent::OnRopeGenerated.Add(this, &RopeRendererComponent::Create_OnRopeGenerated);
    RopeCreateComponent::OnRopeDestroyed.Add(this, &RopeRendererComponent::Create_OnRopeDestroyed);
}

void RopeRendererComponent::Disable() {
    RopeCreateComponent::OnRopeGenerated.RemoveAll(this);
    RopeCreateComponent::OnRopeDestroyed.RemoveAll(this);
    // OnRopeDestroyed is no longer heard from here on, so the drawing is ended directly.
    Stop();
}

void RopeRendererComponent::Stop() {
    // Cancels a joint activation still waiting, which would otherwise reach into destroyed
    // segments.
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    if (curvedLineRenderer) std::exchange(curvedLineRenderer, nullptr)->StopRendering();
}

void RopeRendererComponent::Create_OnRopeGenerated(Rope* generatedRope, const Segments& segments) {
    if (generatedRope != rope) return;

    curvedLineRenderer = Make<Levels::CurvedLineRenderer>(lineRenderer, segments);
    curvedLineRenderer->StartRendering();
    Scheduler::Instance()->CallMethodWithDelay(
        this, [segments] { ActivateJoints(segments); }, 0.0f);
}

void RopeRendererComponent::Create_OnRopeDestroyed(Rope* destroyedRope) {
    if (destroyedRope == rope) Stop();
}

}  // namespace Inkvale
