/*
 * Listens to a skeleton's animation events and passes on a match with the monitored name.
 * `Initialize` subscribes to the animation state, a matching event reaches `OnEventHappened`
 * through an overridable step, and `Deinitialize` ends the subscription.
 */
#include "core/animation/AnimationActionHandler.h"

#include "engine/base/TypeName.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/data/SkeletonClip.h"
#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

AnimationActionHandler::AnimationActionHandler(SkeletonGraphic* skeletonGraphic, std::string_view eventName)
    : skeletonGraphic(skeletonGraphic), monitoredEventName(eventName) {}

void AnimationActionHandler::Initialize() {
    // Without a valid skeleton nothing is subscribed, so `Initialize` has to be called again once
    // there is one.
    if (!skeletonGraphic || !skeletonGraphic->IsValid()) {
        CustomDebug::LogFormat("Can't start {0} for skeletonGraphic {1}", TypeName(typeid(*this)),
                               skeletonGraphic ? skeletonGraphic->Name() : "null");
        return;
    }
    skeletonGraphic->GetAnimationState()->OnEvent.AddOnce(this, &AnimationActionHandler::AnimationState_Event);
}

void AnimationActionHandler::Deinitialize() {
    // The animation state is touched only while the skeleton is valid; the listeners are dropped
    // either way.
    if (skeletonGraphic && skeletonGraphic->IsValid()) skeletonGraphic->GetAnimationState()->OnEvent.RemoveAll(this);
    OnEventHappened.Clear();
}

void AnimationActionHandler::AnimationState_Event(TrackEntry* entry, const SkeletonEvent& event) {
    if (event.name == monitoredEventName) OnMonitorEventHappened();
}

}  // namespace Inkvale
