#pragma once

#include "engine/base/Event.h"
#include "targets/LevelTargetComponent.h"

namespace Inkvale {

class LevelTarget;

/// Asks once for the winning camera move: when the boss is defeated, or when a pushed prop flies fast enough.
class MotionEffectLevelTargetComponent final : public LevelTargetComponent {
public:
    static inline Event<LevelTarget*> OnShouldPlayEffect;

    void Enable() override;
    void Disable() override;

private:
    void PlayEffect();
};

}  // namespace Inkvale
