#pragma once

#include "targets/LevelTargetComponent.h"

namespace Inkvale {

/// Takes an immortal standing figure out of the physics.
class LevelTargetImmortalityComponent final : public LevelTargetComponent {
public:
    void Enable() override;
    void Disable() override;

private:
    void LevelTarget_OnShouldSetImmortal(bool isImmortal);
};

}  // namespace Inkvale
