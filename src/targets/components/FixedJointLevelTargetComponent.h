#pragma once

#include <vector>

#include "targets/LevelTargetComponent.h"

namespace Inkvale {

class FixedJoint2D;
class LevelObject;
class LevelTarget;

/// Fastens the standing figure to the first object that is linked to it.
class FixedJointLevelTargetComponent final : public LevelTargetComponent {
public:
    /// Subscribes here, because links are set before the game starts.
    void Initialize(LevelTarget* target) override;
    void Enable() override {}
    void Disable() override;

private:
    void BreakJoint();
    void LevelTarget_OnLinksSet(const std::vector<Ref<LevelObject>>& linkedObjects);
    void LevelTarget_OnShouldSetImmortal(bool isImmortal);

    Ref<FixedJoint2D> fixedJoint2D;
    Ref<LevelObject> linkedObject;
};

}  // namespace Inkvale
