#pragma once

#include "engine/animation/Curve.h"
#include "engine/assets/Asset.h"

namespace Inkvale {

/// The timing, in seconds, and the motion of a boss level's stage changes.
class BossLevelSettings final : public Asset {
public:
    void Fields(FieldVisitor& visit) override;

    /// The least that a change takes.
    float delayBetweenStages = 0;
    /// Touches come back this long after a change.
    float additionalShooterAllowShootDelay = 0;
    float objectFreeFallGravityScale = 0;
    float objectFreeFallDelay = 0;
    /// Objects wait at the top of the view scaled by this.
    float gameZoneMultiplierForObjectsPrepare = 0;
    float objectsComeVelocity = 0;
    float objectsComeDelay = 0;
    Curve objectsComeCurve;
    float objectVelocityForWinEffects = 0;
    float fadeOutBossEffectdelay = 0;
    float bossAppearEffectDelay = 0;
    float soundGreetingDelay = 0;
};

}  // namespace Inkvale
