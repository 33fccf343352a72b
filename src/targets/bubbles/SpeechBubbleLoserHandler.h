#pragma once

#include "engine/base/Math.h"
#include "targets/bubbles/SpeechBubbleRuntimeHandler.h"

namespace Inkvale {

class SpriteRenderer;

/// The look of an enemy's jeer. It sits on that side of the head which is nearer the middle of the screen.
class SpeechBubbleLoserHandler final : public SpeechBubbleRuntimeHandler {
public:
    void Fields(FieldVisitor& visit) override;

    void SetBubbleOrientation();

private:
    Ref<SpriteRenderer> spriteRenderer;
    /// While it faces right.
    Vector2 offset;
};

}  // namespace Inkvale
