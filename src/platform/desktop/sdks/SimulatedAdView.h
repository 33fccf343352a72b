#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Behaviour.h"

namespace Inkvale {

class Button;
class UiText;

/// The full-screen card that stands for an ad. It counts unscaled time, since the game is paused under it.
class SimulatedAdView final : public Behaviour {
public:
    void Fields(FieldVisitor& visit) override;

    bool IsOver() const { return elapsed >= duration; }

    Event<> OnCloseRequested;

private:
    void Awake() override;
    void Update() override;
    void Refresh();

    float duration = 0;
    bool canCloseEarly = false;
    Ref<Button> closeButton;
    Ref<UiText> countdown;
    Ref<SceneObject> runningRoot;
    Ref<SceneObject> overRoot;

    float elapsed = 0;
};

}  // namespace Inkvale
