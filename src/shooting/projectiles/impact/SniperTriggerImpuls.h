#pragma once

#include "shooting/projectiles/impact/WeaponTriggerImpuls.h"

namespace Inkvale {

/// Pushes every prop but wooden ones, which break instead.
class SniperTriggerImpuls final : public WeaponTriggerImpuls {
public:
    using WeaponTriggerImpuls::WeaponTriggerImpuls;

private:
    bool CanTakeCollision(const PhysicalLevelObject& physicalLevelObject) const override;
};

}  // namespace Inkvale
