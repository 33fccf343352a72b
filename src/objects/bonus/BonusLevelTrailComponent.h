#pragma once

#include <string>

#include "objects/bonus/BonusLevelBehaviourComponent.h"
#include "objects/physical/PhysicalLevelObjectComponent.h"
#include "presentation/effects/HeldEffect.h"

namespace Inkvale {

class PhysicalLevelObject;

/// Leaves a trail behind a crate from its throw until its slow-down.
class BonusLevelTrailComponent final : public PhysicalLevelObjectComponent {
public:
    void Fields(FieldVisitor& visit) override;
    void Enable() override;
    void Disable() override;

private:
    void Behaviour_OnStateChanged(PhysicalLevelObject* object,
                                  BonusLevelBehaviourComponent::BonusLevelObjectState state);

    std::string vfxName;
    HeldEffect effectHandler;
};

}  // namespace Inkvale
