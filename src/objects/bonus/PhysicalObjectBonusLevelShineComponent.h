#pragma once

#include "objects/bonus/BonusLevelBehaviourComponent.h"
#include "objects/physical/PhysicalLevelObjectComponent.h"
#include "presentation/effects/HeldEffect.h"

namespace Inkvale {

class PhysicalLevelObject;

/// Makes a crate shine while it hangs still, if it holds something other than currency.
class PhysicalObjectBonusLevelShineComponent final : public PhysicalLevelObjectComponent {
public:
    void Enable() override;
    void Disable() override;

private:
    bool CanUseShine() const;
    void Behaviour_OnStateChanged(PhysicalLevelObject* object,
                                  BonusLevelBehaviourComponent::BonusLevelObjectState state);

    HeldEffect shineEffectHandler;
};

}  // namespace Inkvale
