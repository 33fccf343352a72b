/*
 * Fills in the decision its base class leaves open, whether a touched prop gets the push.
 */
#pragma once

#include "shooting/projectiles/impact/WeaponTriggerImpuls.h"

namespace Inkvale {

/// Pushes every prop.
class ShotgunTriggerImpuls final : public WeaponTriggerImpuls {
public:
    using WeaponTriggerImpuls::WeaponTriggerImpuls;

private:
    // The prop is not inspected, so wooden ones are pushed here too.
    bool CanTakeCollision(const PhysicalLevelObject&) const override { return true; }
};

}  // namespace Inkvale
