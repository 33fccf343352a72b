#pragma once

#include "targets/LevelTargetComponent.h"

namespace Inkvale {

class SpeechBubble;

/// The base of the components that put a speech bubble over their figure.
class SpeechBubbleComponent : public LevelTargetComponent {
protected:
    /// False when the catalogue has no bubble.
    bool CreateBubble();
    void ShowBubble();
    void HideAndDestroyBubble(bool isImmediately);

    Ref<SpeechBubble> bubble;

private:
    void DestroyBubble();
};

}  // namespace Inkvale
