#pragma once

#include "engine/scene/Component.h"

namespace Inkvale {

class Animator;
class Button;

/// A button that appears only when the player has had time to watch.
class TutorialButton final : public Component {
public:
    void Fields(FieldVisitor& visit) override;

    void Initialize(float enableDelay);
    void Deinitialize();
    void Show();

private:
    Ref<Animator> buttonAnimator;
    Ref<Button> okButton;
};

}  // namespace Inkvale
