#pragma once

#include <string>

#include "core/lifecycle/IDeinitializable.h"
#include "core/lifecycle/IInitializable.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class SkeletonGraphic;
class TrackEntry;
struct SkeletonEvent;

/// Turns one named animation event of a skeleton on a canvas into an event.
class AnimationActionHandler : public Object, public IInitializable, public IDeinitializable {
public:
    AnimationActionHandler(SkeletonGraphic* skeletonGraphic, std::string_view eventName);

    void Initialize() override;
    /// Drops the listeners too.
    void Deinitialize() override;

    Event<> OnEventHappened;

protected:
    virtual void OnMonitorEventHappened() { OnEventHappened.Raise(); }
    virtual void AnimationState_Event(TrackEntry* entry, const SkeletonEvent& event);

    Ref<SkeletonGraphic> skeletonGraphic;

private:
    std::string monitoredEventName;
};

}  // namespace Inkvale
