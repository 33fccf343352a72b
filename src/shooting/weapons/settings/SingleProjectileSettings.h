#pragma once

#include "core/animation/ValueAnimation.h"
#include "shooting/weapons/settings/BallisticWeaponSettings.h"
#include "shooting/weapons/settings/IProjectileLaserDelayDestroy.h"

namespace Inkvale {

/// The settings of a weapon that fires one arrow, rocket or bullet at a time.
class SingleProjectileSettings : public BallisticWeaponSettings, public IProjectileLaserDelayDestroy {
public:
    void Fields(FieldVisitor& visit) override;

    float LaserDestroyDelay() const override { return laserDestroyDelay; }
    const ColorAnimation& LaserDestroyColorAnimation() const override { return laserDestroyColorAnimation; }

    /// How deep an arrow sinks into a wall.
    float additionalOffsetForMonolithEnter = 0;
    float borderShotRendererWidthStart = 0;
    float borderShotRendererWidthFinish = 0;
    float lineSegmentSize = 0.15f;
    /// Seconds in which an arrow turns towards the next segment of its path.
    float smoothDuration = 0.15f;
    float laserDestroyDelay = 0;
    ColorAnimation laserDestroyColorAnimation;
};

}  // namespace Inkvale
