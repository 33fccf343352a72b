#pragma once

#include "engine/animation/animator/IClipEventReceiver.h"
#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

namespace Inkvale {
class Animator;
}  // namespace Inkvale

namespace Inkvale::UiKit {

/// Plays a show or a hide by a trigger, and calls back at the event that ends the clip.
class ScreenAnimations final : public Component, public IClipEventReceiver {
public:
    enum class State { None = 0, Showing = 1, Hiding = 2 };

    void Fields(FieldVisitor& visit) override;
    void ClipMethods(ClipCall& call) override;

    std::vector<std::string> Triggers() const;
    /// Each throws while it is already running. It may interrupt the other, whose callback is then dropped.
    void Show(Callback<ScreenAnimations*> callback = nullptr) {
        Play(State::Showing, showTrigger, std::move(callback));
    }
    void Hide(Callback<ScreenAnimations*> callback = nullptr) { Play(State::Hiding, hideTrigger, std::move(callback)); }

private:
    void Play(State newState, const std::string& trigger, Callback<ScreenAnimations*> callback);
    void Animator_OnEnd();

    Ref<Animator> screenAnimator;
    std::string showTrigger;
    std::string hideTrigger;
    State state = State::None;
    Callback<ScreenAnimations*> actionCallback;
};

}  // namespace Inkvale::UiKit
