#pragma once

#include "core/enums/ShooterColorType.h"
#include "targets/LevelTargetType.h"

namespace Inkvale {

class LevelTarget;
class Projectile;

/// The one place that says what a colour means: whom a stroke links, and what a projectile does to what it meets.
class ColorTypesSolutions {
public:
    static bool IsSafeBossColorType(ShooterColorType bossColorType, ShooterColorType colorTypeToCheck) {
        return bossColorType != colorTypeToCheck;
    }
    /// A figure glows for a stroke of its own colour; a boss for any other.
    static bool ShouldHighlightLevelTarget(const LevelTarget* target, ShooterColorType shooterColorType);
    static bool CanCaptureEnemy(ShooterColorType capturedColorType, ShooterColorType startDrawColorType,
                                LevelTargetType targetType) {
        return targetType == LevelTargetType::Boss || capturedColorType == startDrawColorType;
    }
    static bool CanHitEnemy(const Projectile* projectile, const LevelTarget* target);
    static bool CanHitShooter();
    static bool ShouldSmashProjectiles(const Projectile* first, const Projectile* second);
    /// An arrow blows up a boss's rocket of its own colour.
    static bool ShouldExplodeProjectiles(const Projectile* first, const Projectile* second);
    static bool ShouldSmashProjectile(const Projectile* mainProjectile, const LevelTarget* target);
    /// The target may be null.
    static bool ShouldDestroyProjectileOnCollision(const LevelTarget* target, ShooterColorType projectileColorType);
};

}  // namespace Inkvale
