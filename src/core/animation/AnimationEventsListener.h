#pragma once

#include "engine/animation/animator/IClipEventReceiver.h"
#include "engine/base/Callback.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"

namespace Inkvale {

/// Lets code wait for a moment in a clip of its object's animator: `[0.4, "AnimationEvent", "landed"]`. Each
/// registration fires once.
class AnimationEventsListener final : public Component, public IClipEventReceiver {
public:
    void ClipMethods(ClipCall& call) override {
        call.Offer("AnimationEvent", this, &AnimationEventsListener::AnimationEvent);
    }

    /// Replaces an earlier one of that id.
    void AddListener(const std::string& id, Callback<> callback) { callbacks[id] = std::move(callback); }
    void RemoveListener(const std::string& id) { callbacks.Erase(id); }
    void Clear() { callbacks.clear(); }

    void AnimationEvent(const std::string& id) {
        const Callback<> callback = callbacks.GetOr(id);
        RemoveListener(id);
        callback();
    }

private:
    OrderedMap<std::string, Callback<>> callbacks;
};

}  // namespace Inkvale
