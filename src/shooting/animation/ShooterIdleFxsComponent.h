#pragma once

#include "shooting/animation/ShooterIdleFxsAbstractComponent.h"

namespace Inkvale {

/// The effects that belong to the player's outfit.
class ShooterIdleFxsComponent final : public ShooterIdleFxsAbstractComponent {
private:
    bool ShouldEnable() const override;
    KeysAndBones GetFxKeyAndBoneNames() const override;
};

}  // namespace Inkvale
