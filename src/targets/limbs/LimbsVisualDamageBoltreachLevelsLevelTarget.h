#pragma once

#include "targets/limbs/LimbsVisualDamageLevelTargetComponent.h"

namespace Inkvale {

/// The damage handler of the aiming modes, where a projectile of any colour hurts.
class LimbsVisualDamageBoltreachLevelsLevelTarget final : public LimbsVisualDamageLevelTargetComponent {
private:
    bool IsColorMatch(Projectile*) const override { return true; }
};

}  // namespace Inkvale
