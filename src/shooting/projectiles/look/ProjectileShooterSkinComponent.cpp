/*
 * Looks the sprite up by weapon skin and projectile colour; the base asks once, during Initialize,
 * so the projectile must have its colour by then.
 */
#include "shooting/projectiles/look/ProjectileShooterSkinComponent.h"

#include "core/settings/IngameData.h"
#include "shooting/projectiles/Projectile.h"
#include "shooting/skins/ProjectileSkinsSettings.h"

namespace Inkvale {

Sprite* ProjectileShooterSkinComponent::MainRendererSprite() const {
    return IngameData::Settings().projectileSkinsSettings->GetProjectileSprite(CurrentWeaponSkin(),
                                                                               mainProjectile->ColorType());
}

}  // namespace Inkvale
