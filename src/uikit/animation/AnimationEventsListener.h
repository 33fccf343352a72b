#pragma once

#include <vector>

#include "engine/animation/animator/IClipEventReceiver.h"
#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

namespace Inkvale::UiKit {

/// Calls its listeners once, at the next "AnimationEvent" of its object's clips.
class AnimationEventsListener final : public Component, public IClipEventReceiver {
public:
    /// An equal callback is held once.
    void AddListener(Callback<> callback) {
        RemoveListener(callback);
        onEvent.push_back(std::move(callback));
    }
    void RemoveListener(const Callback<>& callback) { std::erase(onEvent, callback); }

    /// A listener added meanwhile waits for the next one.
    void AnimationEvent() {
        for (const Callback<>& listener : std::exchange(onEvent, {})) listener();
    }
    void ClipMethods(ClipCall& call) override {
        call.Offer("AnimationEvent", this, &AnimationEventsListener::AnimationEvent);
    }

private:
    std::vector<Callback<>> onEvent;
};

}  // namespace Inkvale::UiKit
