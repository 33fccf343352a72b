#pragma once

#include "targets/LevelTargetComponent.h"

namespace Inkvale {

/// Fells a figure that has tilted too far.
class RotationRagdollApplyLevelTargetComponent final : public LevelTargetComponent {
public:
    void Enable() override;
    void Disable() override;

private:
    void CheckRotation();
};

}  // namespace Inkvale
