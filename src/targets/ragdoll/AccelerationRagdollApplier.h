#pragma once

#include "targets/LevelTargetComponent.h"

namespace Inkvale {

class LevelTarget;

/// Fells a standing figure that keeps gaining speed, as when it falls.
class AccelerationRagdollApplier final : public LevelTargetComponent {
public:
    void Initialize(LevelTarget* target) override;
    void Enable() override;
    void Disable() override;

private:
    /// Physics steps in a row, each of which gains this share of what gravity adds in one.
    static constexpr int AccelerationFramesRagdoll = 10;
    static constexpr float FramesFactor = 0.5f;

    void CheckVelocity();
    void StopCheckVelocity();

    float previousVelocity = 0;
    int accelerationFrames = 0;
    float acceleration = 0;
};

}  // namespace Inkvale
