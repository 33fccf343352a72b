#pragma once

#include "core/enums/WeaponType.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "shooting/projectiles/ProjectileComponent.h"

namespace Inkvale {

class BonusLevelController;
class Projectile;

/// Shrinks an arrow away when the next stage of a bonus level spawns.
class ProjectileDestroyBonusLevelComponent final : public ProjectileComponent {
public:
    void Initialize(Projectile* mainProjectileValue, WeaponType type) override;
    void Deinitialize() override;

private:
    void SetScale(Vector3 scale);
    void PlayEffect();
    void Bonus_OnStartSpawn();
    void Bonus_OnStageBegun() { SetScale(Vector3(1)); }

    Ref<BonusLevelController> bonusLevelController;
};

}  // namespace Inkvale
