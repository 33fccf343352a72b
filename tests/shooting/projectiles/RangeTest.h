/*
 * Gives the projectile tests a common way to open a level, fire into it and look up what is there.
 * Open has to come first, since the other helpers reach the running game through its services.
 */
#pragma once

#include "app/GameTest.h"
#include "core/content/Content.h"
#include "core/content/ContentManagement.h"
#include "core/services/GameServices.h"
#include "engine/physics/Rigidbody2D.h"
#include "levels/controllers/ILevelControllerService.h"
#include "levels/controllers/LevelProjectileController.h"
#include "levels/controllers/LevelTargetController.h"
#include "shooting/projectiles/Projectile.h"
#include "targets/LevelTarget.h"

namespace Inkvale {

/// The real game on a small level, where projectiles are fired straight from the factory.
class RangeTest : public GameTest {
protected:
    using Path = std::vector<Vector2>;

    void Open(std::string_view title, std::string_view options = {}) {
        Boot(options);
        Run(fmt::format("level Draw {}", title));
    }

    static Ref<Projectile> Fire(ProjectileType type, WeaponType weapon, const Path& path,
                                ShooterColorType color = ShooterColorType::Default) {
        return Content::Management()->CreateProjectile(type, weapon, color, path);
    }
    // Red unless told otherwise, unlike Fire, because whom an arrow hits depends on its colour.
    static Ref<Projectile> FireArrow(const Path& path, ShooterColorType color = ShooterColorType::Red) {
        return Fire(ProjectileType::Arrow, WeaponType::Sniper, path, color);
    }

    static bool IsInPlay(const Projectile* projectile) {
        // Compares by address, so a pooled projectile that has been fired again counts as in play.
        return std::ranges::count(Controllers().Projectile()->ActiveProjectiles(), projectile, &Ref<Projectile>::Get) >
               0;
    }
    /// The figure that stands nearest to that x, so ask before it falls.
    static Ref<LevelTarget> FigureAt(float x) {
        // There must be at least one target, as the minimum of an empty range is undefined. Of two
        // equally near, the first in the list is taken.
        return std::ranges::min(Controllers().Target()->GetTargets(), {},
                                [x](const LevelTarget* target) { return std::abs(target->FocusPostion().x - x); });
    }

    void Wait(double seconds) { driver->Wait(seconds); }

private:
    // Looked up on each call, so no reference outlives the game that an earlier Open started.
    static ILevelControllerService& Controllers() { return *GameServices::Instance()->LevelControllerService(); }
};

}  // namespace Inkvale
