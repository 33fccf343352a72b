#pragma once

#include "objects/physical/PhysicalLevelObjectComponent.h"

namespace Inkvale {

class SkeletonAnimation;

/// Animates the creature in a crate on the bonus level's own time. No laser burns such a crate.
class BonusLevelAnimationComponent final : public PhysicalLevelObjectComponent {
public:
    void Fields(FieldVisitor& visit) override;
    void Enable() override;
    void Disable() override;

private:
    void BehaviourLifecycle_OnUpdate();

    Ref<SkeletonAnimation> characterAnimation;
};

}  // namespace Inkvale
