/*
 * Looks up the trail in the same boss settings that give the rocket its sprite.
 */
#include "shooting/projectiles/look/ProjectileRocketTrail.h"

#include "core/settings/IngameData.h"
#include "shooting/projectiles/Projectile.h"
#include "targets/boss/BossLevelTargetSettings.h"

namespace Inkvale {

std::string ProjectileRocketTrail::GetTrailFxKey() const {
    // Needs mainProjectile, whose colour is the key.
    return IngameData::Settings().bossLevelTargetSettings->FindTrailFxKey(mainProjectile->ColorType());
}

}  // namespace Inkvale
