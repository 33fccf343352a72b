#include "shooting/projectiles/look/ProjectileTrail.h"

#include "engine/scene/Transform.h"
#include "presentation/effects/EffectHandler.h"
#include "presentation/effects/EffectManager.h"
#include "shooting/projectiles/Projectile.h"

namespace Inkvale {

void ProjectileTrail::Initialize(Projectile* mainProjectileValue, WeaponType type) {
    ProjectileComponent::Initialize(mainProjectileValue, type);
    mainProjectile->OnShouldShot.Add(this, &ProjectileTrail::Projectile_OnShouldShot);
    trailName = GetTrailFxKey();
}

void ProjectileTrail::Deinitialize() {
    mainProjectile->OnShouldShot.RemoveAll(this);
    effectHandler.ReturnToPool();
    ProjectileComponent::Deinitialize();
}

void ProjectileTrail::Projectile_OnShouldShot() {
    if (trailName.empty()) return;
    effectHandler = EffectManager::Instance()->CreateSystem(trailName, true, mainProjectile->transform->Position(), {},
                                                            mainProjectile->Root());
    if (effectHandler) effectHandler->Play(true, false);
}

}  // namespace Inkvale
