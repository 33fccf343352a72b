/*
 * Finds the rocket's sprite in the boss settings by the projectile's colour.
 */
#include "shooting/projectiles/look/ProjectileBossSkinComponent.h"

#include "core/settings/IngameData.h"
#include "shooting/projectiles/Projectile.h"
#include "targets/boss/BossLevelTargetSettings.h"

namespace Inkvale {

Sprite* ProjectileBossSkinComponent::MainRendererSprite() const {
    // The colour is read at each call, and mainProjectile must already be set.
    return IngameData::Settings().bossLevelTargetSettings->FindVisualSprite(mainProjectile->ColorType());
}

}  // namespace Inkvale
