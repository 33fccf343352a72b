/*
 * Plays one-off effects in world space through the effect manager. `PlayOn` reads the projectile's
 * position and rotation once, at the call, so the effect does not follow a projectile that flies
 * on or is pooled.
 */
#include "shooting/projectiles/ProjectileEffects.h"

#include "engine/scene/Transform.h"
#include "presentation/effects/EffectManager.h"
#include "shooting/projectiles/Projectile.h"

namespace Inkvale {

void ProjectileEffects::PlayAt(std::string_view effectKey, Vector3 position, Quaternion rotation) {
    EffectManager::Instance()->PlaySystemOnce(effectKey, position, rotation, nullptr, TransformMode::World,
                                              MonitorEffectType::LevelUnload);
}

void ProjectileEffects::PlayOn(std::string_view effectKey, const Projectile& projectile) {
    PlayAt(effectKey, projectile.transform->Position(), projectile.transform->Rotation());
}

}  // namespace Inkvale
