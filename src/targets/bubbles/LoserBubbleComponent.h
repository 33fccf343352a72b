#pragma once

#include <string_view>

#include "targets/bubbles/SpeechBubbleComponent.h"

namespace Inkvale {

class LevelTarget;

/// Has an enemy jeer at the first projectile of another colour that breaks on it.
class LoserBubbleComponent final : public SpeechBubbleComponent {
public:
    void Enable() override;
    void Disable() override;

private:
    static constexpr std::string_view HeadLimbName = "head";
    static constexpr float Delay = 2;

    void MoveBubbleToHead();
    void OnSmash(LevelTarget* target);
};

}  // namespace Inkvale
