#pragma once

#include "engine/base/Event.h"
#include "objects/physical/PhysicalLevelObjectComponent.h"

namespace Inkvale {

/// Announces the first strong push of a prop that the level marks with `shouldPlayEffectsOnPush`.
class BossLevelEndEffectComponent final : public PhysicalLevelObjectComponent {
public:
    static inline Event<> OnShouldPlayEffects;

    void Enable() override;
    void Disable() override;

private:
    void BehaviourLifecycle_OnUpdate();
};

}  // namespace Inkvale
