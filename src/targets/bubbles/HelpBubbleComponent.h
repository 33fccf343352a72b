#pragma once

#include "targets/bubbles/SpeechBubbleComponent.h"

namespace Inkvale {

class LevelTarget;

/// Has a hostage call for help until it falls.
class HelpBubbleComponent final : public SpeechBubbleComponent {
public:
    void Enable() override;
    void Disable() override;

private:
    void Ragdoll_OnRagdollApplied(LevelTarget* target);
};

}  // namespace Inkvale
